/*
 * Collects the distinct lower-case words of a language's text files: ReadVocabulary passes their
 * lines to AddWords, which appends to one shared vector, and repeats are removed only after the
 * last file.
 */
#include "journal/vocabulary.h"

#include <algorithm>
#include <span>

#include "exercise/exercise_files.h"
#include "journal/letter_rates.h"

namespace vedo::journal {

void AddWords(std::string_view line, Language language, std::vector<std::string>& words) {
  std::string word;
  const auto finish = [&] {
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  };
  for (const char c : line) {
    const std::uint8_t lower = ToLowerLetter(static_cast<std::uint8_t>(c));
    if (IsLetterOf(language, lower))
      word += static_cast<char>(lower);
    else
      finish();
  }
  // A word that runs to the end of the line has no separator after it, so it is stored here.
  finish();
}

std::vector<std::string> ReadVocabulary(Language language) {
  const std::span<const std::string_view> files =
      language == Language::Russian ? std::span<const std::string_view>(RussianVocabularyFiles)
                                    : std::span<const std::string_view>(EnglishVocabularyFiles);
  std::vector<std::string> words;
  for (const std::string_view name : files) {
    exercise::ExerciseFile file;
    if (!exercise::OpenExerciseFile(file, name)) continue;
    while (!exercise::AtEndOfExerciseFile(file))
      AddWords(exercise::ReadExerciseLine(file, 0), language, words);
    exercise::CloseExerciseFile(file);
  }
  std::sort(words.begin(), words.end());
  // unique drops only neighbouring repeats, so the sort must come first.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

}  // namespace vedo::journal

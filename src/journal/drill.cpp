#include "journal/drill.h"

#include <algorithm>
#include <random>

#include "app/problem_box.h"
#include "exercise/exercise_run.h"
#include "exercise/line_source.h"
#include "journal/vocabulary.h"
#include "platform/cp866.h"

namespace vedo::journal {

using namespace platform::literals;

namespace {

std::string HeaderFor(const std::vector<std::uint8_t>& weakLetters) {
  if (weakLetters.empty())
    return std::string(" Трудные буквы: пока мало данных, слова всех текстов "_cp);
  constexpr std::string_view prefix = " Трудные буквы:"_cp;
  std::string header(prefix);
  for (const std::uint8_t letter : weakLetters) {
    header += ' ';
    header += static_cast<char>(letter);
  }
  header += ' ';
  return header;
}

// Draws indices of the words by their weights; mt19937 gives the same numbers
// on every platform, so a seed gives the same lines everywhere.
class WeightedWords {
 public:
  WeightedWords(const std::vector<std::string>& words, const std::vector<std::uint8_t>& weak,
                std::size_t width, std::uint32_t seed)
      : random_(seed) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].size() > width) continue;
      total_ += WordWeight(words[i], weak);
      index_.push_back(i);
      cumulative_.push_back(total_);
    }
  }
  bool Empty() const { return total_ == 0; }
  std::size_t Next() {
    const std::uint64_t r = (std::uint64_t{random_()} * total_) >> 32;
    const auto found = std::upper_bound(cumulative_.begin(), cumulative_.end(), r);
    return index_[static_cast<std::size_t>(found - cumulative_.begin())];
  }

 private:
  std::mt19937 random_;
  std::uint64_t total_ = 0;
  std::vector<std::size_t> index_;
  std::vector<std::uint64_t> cumulative_;
};

}  // namespace

std::uint32_t WordWeight(std::string_view word, const std::vector<std::uint8_t>& weakLetters) {
  std::uint32_t held = 0;
  for (const char c : word)
    if (std::find(weakLetters.begin(), weakLetters.end(), static_cast<std::uint8_t>(c)) !=
        weakLetters.end())
      ++held;
  return 1 + WeakLetterWeight * held;
}

DrillText MakeDrill(const LetterRates& rates, const std::vector<std::string>& vocabulary,
                    std::size_t lineCount, std::size_t width, std::uint32_t seed) {
  DrillText drill;
  if (rates.keys >= DrillMinimumKeys) drill.weakLetters = WeakLetters(rates);
  drill.header = HeaderFor(drill.weakLetters);
  WeightedWords words(vocabulary, drill.weakLetters, width, seed);
  if (words.Empty()) return drill;
  // A word that does not fit ends the line; the next line begins with it.
  std::size_t next = words.Next();
  for (std::size_t n = 0; n < lineCount; ++n) {
    std::string line = vocabulary[next];
    for (;;) {
      next = words.Next();
      if (line.size() + 1 + vocabulary[next].size() > width) break;
      line += ' ';
      line += vocabulary[next];
    }
    drill.lines.push_back(std::move(line));
  }
  return drill;
}

void RunDrill(const std::vector<JournalRecord>& journal, Language language, std::size_t lineCount,
              std::uint32_t seed, const app::SettingsRecord& settings,
              results::ExerciseStatsRecord& stats, const exercise::FiguresReady& figuresReady) {
  const std::vector<std::string> vocabulary = ReadVocabulary(language);
  DrillText drill = MakeDrill(RecentLetterRates(journal, language), vocabulary, lineCount,
                              exercise::SampleTextWidth, seed);
  if (drill.lines.empty()) {
    app::ProblemBox(app::ExerciseFileProblem, settings.ErrorBell);
    return;
  }
  exercise::TextLines lines(std::move(drill.lines));
  exercise::RunExercise(lines, drill.header, settings, stats, figuresReady);
}

}  // namespace vedo::journal

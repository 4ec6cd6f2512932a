/*
 * Sums the letter figures of the newest runs of one language and ranks what they show.
 * RecentLetterRates builds the sums; WeakLetters and MostFrequentWrongKeys then order them without
 * changing them. ErrorsPer100 and BandOf both judge errors against characters, the one as a
 * figure, the other as a band. Letters are lower-case CP866 bytes throughout, so a capital must
 * pass through ToLowerLetter before it is looked up.
 */
#include "journal/letter_rates.h"

#include <algorithm>
#include <tuple>

namespace vedo::journal {

namespace {

constexpr std::uint8_t CyrillicYo = 0xF1;  // ё
constexpr std::uint8_t CapitalYo = 0xF0;   // Ё

// A letter never hit right has no mean time and gives 0, which ranks it as the fastest among equal
// error rates.
double MeanRightMilliseconds(const LetterFigures& figures) {
  return figures.Right == 0 ? 0.0 : static_cast<double>(figures.RightMilliseconds) / figures.Right;
}

}  // namespace

bool IsLetterOf(Language language, std::uint8_t byte) {
  if (language == Language::English) return byte >= 'a' && byte <= 'z';
  // CP866 keeps the lower-case Cyrillic letters in two blocks, а..п and р..я, with ё apart from
  // both.
  return (byte >= 0xA0 && byte <= 0xAF) || (byte >= 0xE0 && byte <= 0xEF) || byte == CyrillicYo;
}

std::uint8_t ToLowerLetter(std::uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return byte + 0x20;
  if (byte >= 0x80 && byte <= 0x8F) return byte + 0x20;  // А..П
  // The second half of the capitals needs a larger step because of that gap: Р, 0x90, becomes р,
  // 0xE0.
  if (byte >= 0x90 && byte <= 0x9F) return byte + 0x50;  // Р..Я
  if (byte == CapitalYo) return CyrillicYo;
  return byte;
}

LetterRates RecentLetterRates(const std::vector<JournalRecord>& journal, Language language,
                              std::size_t keyLimit) {
  LetterRates rates;
  // The limit is tested before a run is taken, not within it: with a limit of 2,000, runs of 1,900
  // and 300 keys are both taken and give 2,200.
  for (auto run = journal.rbegin(); run != journal.rend() && rates.keys < keyLimit; ++run) {
    if (run->Lang != language) continue;
    ++rates.runs;
    for (const auto& [letter, figures] : run->Letters) {
      if (!IsLetterOf(language, letter)) continue;
      LetterFigures& sum = rates.letters[letter];
      sum.Presented += figures.Presented;
      sum.Wrong += figures.Wrong;
      sum.Right += figures.Right;
      sum.RightMilliseconds += figures.RightMilliseconds;
      rates.keys += std::size_t{figures.Wrong} + figures.Right;
    }
    // Wrong keys are summed whatever they are, blanks and signs included; the letter test above
    // applies to Letters only.
    for (const auto& [keys, count] : run->WrongKeys) rates.wrongKeys[keys] += count;
  }
  return rates;
}

double ErrorsPer100(std::uint64_t errors, std::uint64_t characters) {
  return characters == 0 ? 0.0 : 100.0 * static_cast<double>(errors) / characters;
}

// With 100 characters, 1 error is Good (50 < 100), 2 to 5 are Fair (20 × 5 = 100 still passes) and
// 6 are Poor.
AccuracyBand BandOf(std::uint64_t errors, std::uint64_t characters) {
  if (characters == 0) return AccuracyBand::NeverTyped;
  // In whole numbers: under 2 per 100 is 50 × errors < characters.
  if (50 * errors < characters) return AccuracyBand::Good;
  if (20 * errors <= characters) return AccuracyBand::Fair;
  return AccuracyBand::Poor;
}

std::vector<std::uint8_t> WeakLetters(const LetterRates& rates, std::size_t count) {
  struct Ranked {
    double rate;
    double meanMs;
    std::uint8_t letter;
  };
  std::vector<Ranked> ranked;
  for (const auto& [letter, figures] : rates.letters) {
    if (figures.Presented < RankedMinimumPresented) continue;
    ranked.push_back(
        {ErrorsPer100(figures.Wrong, figures.Presented), MeanRightMilliseconds(figures), letter});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    // Rate and mean time have a and b swapped, which sorts them downwards, while the letter stays
    // in ascending order. The letter makes the order complete, so equal figures always give the
    // same list.
    return std::tie(b.rate, b.meanMs, a.letter) < std::tie(a.rate, a.meanMs, b.letter);
  });
  std::vector<std::uint8_t> weak;
  for (const Ranked& r : ranked) {
    if (weak.size() == count) break;
    weak.push_back(r.letter);
  }
  return weak;
}

std::vector<WrongKey> MostFrequentWrongKeys(const LetterRates& rates, std::size_t count) {
  std::vector<WrongKey> all;
  for (const auto& [keys, n] : rates.wrongKeys)
    if (n > 0) all.push_back({keys.first, keys.second, n});
  // The map yields the pairs in byte order, and a stable sort keeps that order among equal counts.
  std::stable_sort(all.begin(), all.end(),
                   [](const WrongKey& a, const WrongKey& b) { return a.count > b.count; });
  if (all.size() > count) all.resize(count);
  return all;
}

}  // namespace vedo::journal

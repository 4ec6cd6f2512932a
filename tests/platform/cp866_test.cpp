/*
 * Checks the conversions between CP866 and UTF-8: the _cp literals at compile time, single glyphs,
 * whole texts and code point lookups at run time. The upper half is compared with the C library's
 * iconv, so the expected glyphs do not come from the table under test. Bytes below 0x20 and 0x7F
 * have two readings, a control code and a PC glyph, and both must lead back to the same byte. What
 * cannot be converted becomes a question mark.
 */
#include "platform/cp866.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

namespace vedo::platform {
namespace {

using namespace literals;

// The system's own texts, converted at compile time.
static_assert("Man"_cp == "Man");
static_assert(" Файл "_cp == "\x20\x94\xA0\xA9\xAB\x20");
// The length counts characters, one byte each; in UTF-8 the 15 Cyrillic letters would make it 39.
static_assert(" Проблемы с HELP-файлом "_cp.size() == 24);
// One byte per character also means that screen positions can be used as offsets: 12 characters
// stand before the H.
static_assert(" Проблемы с HELP-файлом "_cp.substr(12, 4) == "HELP");
static_assert("Cлова"_cp == "C\xAB\xAE\xA2\xA0");  // the first letter is a Latin C
static_assert("┌└┐┘─│"_cp == "\xDA\xC0\xBF\xD9\xC4\xB3");
static_assert("╒╘╕╛═│"_cp == "\xD5\xD4\xB8\xBE\xCD\xB3");
// A glyph from the control range gives the low byte that shows it.
static_assert("‼"_cp == "\x13");
static_assert("Ёё№"_cp == "\xF0\xF1\xFC");
static_assert(""_cp.empty());

// Converts CP866 bytes with the C library's own converter, one string per byte.
std::vector<std::string> IconvGlyphs(const std::string& cp866) {
  std::vector<std::string> glyphs;
  iconv_t cd = iconv_open("UTF-8", "CP866");
  // An empty result means that there is no converter; the caller checks the size before it
  // indexes.
  if (cd == reinterpret_cast<iconv_t>(-1)) return glyphs;
  for (const char byte : cp866) {
    // Bytes go through one at a time so that each gets its own string, and the place in the result
    // tells the byte.
    char in[1] = {byte};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      glyphs.emplace_back("<no glyph>");
    } else {
      // iconv has moved outPtr past what it wrote, so the two pointers bound the glyph, which may
      // be several bytes long.
      glyphs.emplace_back(out, outPtr);
    }
  }
  iconv_close(cd);
  return glyphs;
}

TEST(Cp866Glyphs, UpperHalfMatchesIconv) {
  std::string bytes;
  // The counter is an int because an eight-bit one would wrap from 0xFF to 0 and never end the
  // loop.
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  const std::vector<std::string> expected = IconvGlyphs(bytes);
  // This must stop the test, since the loop below indexes all 128 strings.
  ASSERT_EQ(expected.size(), 128u) << "iconv has no CP866 converter";
  for (int b = 0x80; b <= 0xFF; ++b) {
    EXPECT_EQ(GlyphUtf8(static_cast<std::uint8_t>(b)), expected[b - 0x80])
        << "byte 0x" << std::hex << b;
  }
}

TEST(Cp866Glyphs, AsciiShowsItself) {
  // 0x7F is left out because it shows as a house, not as itself.
  for (int b = 0x20; b < 0x7F; ++b) {
    EXPECT_EQ(GlyphUtf8(static_cast<std::uint8_t>(b)), std::string(1, static_cast<char>(b)));
  }
}

TEST(Cp866Glyphs, ControlRangeShowsPcGlyphs) {
  const struct {
    std::uint8_t byte;
    const char* glyph;
  } cases[] = {{0x00, " "}, {0x01, "☺"}, {0x03, "♥"}, {0x04, "♦"}, {0x07, "•"},
               {0x0D, "♪"}, {0x13, "‼"}, {0x18, "↑"}, {0x19, "↓"}, {0x1A, "→"},
               {0x1B, "←"}, {0x1F, "▼"}, {0x7F, "⌂"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GlyphUtf8(c.byte), c.glyph) << "byte 0x" << std::hex << int{c.byte};
  }
}

TEST(Cp866Conversion, EveryByteButZeroSurvivesARoundTrip) {
  for (int b = 1; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    // The low bytes pass through their glyphs: 0x01 becomes a smiling face and comes back as 0x01.
    EXPECT_EQ(Utf8ToCp866(Cp866ToUtf8(byte)), byte) << "byte 0x" << std::hex << b;
  }
  // Zero shows as a blank, and a blank reads back as a blank.
  EXPECT_EQ(Utf8ToCp866(Cp866ToUtf8(std::string(1, '\0'))), " ");
}

TEST(Cp866Conversion, TextsBothWays) {
  const struct {
    const char* utf8;
    std::string_view cp866;
  } cases[] = {
      {"", ""},
      {"Man", "Man"},
      {"Средний ряд", "Средний ряд"_cp},
      {"job1a.rus", "job1a.rus"},
      {"Invalid number. Press any key...", "Invalid number. Press any key..."},
      {" Файл регистрации результатов VEDO.RES не найден ",
       " Файл регистрации результатов VEDO.RES не найден "_cp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp866(c.utf8), c.cp866) << c.utf8;
    // Each text is plain ASCII or has its CP866 form built by _cp, so this also checks that the
    // compile-time and run-time conversions agree.
    EXPECT_EQ(Cp866ToUtf8(c.cp866), c.utf8) << c.utf8;
  }
}

TEST(Cp866Conversion, AsciiControlsStayControls) {
  // ASCII codes keep their value, so 0x7F and the house glyph both end up as byte 0x7F.
  EXPECT_EQ(Utf8ToCp866("\t\r\n\x1A\x7F"), "\t\r\n\x1A\x7F");
}

TEST(Cp866Conversion, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // One question mark stands for one whole character: the four bytes of the emoji give a single
  // mark.
  const struct {
    const char* name;
    std::string utf8;
    std::string cp866;
  } cases[] = {
      {"euro sign", "a€b", "a?b"},
      {"emoji", "\xF0\x9F\x98\x80", "?"},
      {"Latin e acute", "caf\xC3\xA9", "caf?"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp866(c.utf8), c.cp866) << c.name;
}

TEST(Cp866Conversion, MalformedUtf8BecomesQuestionMarksAndLosesNothingElse) {
  // A sequence cut short gives one mark and the byte that broke it is read afresh, so E2 94 'z'
  // becomes "?z". A complete but forbidden form, such as an overlong one, also gives one mark. F8
  // begins no valid sequence, so it and its four followers give a mark each.
  const struct {
    const char* name;
    std::string utf8;
    std::string cp866;
  } cases[] = {
      {"stray continuation byte", "a\x80z", "a?z"},
      {"lead byte before ASCII", "\xD0z", "?z"},
      {"three-byte lead cut short before ASCII", "\xE2\x94z", "?z"},
      {"lead byte at the end", "z\xD0", "z?"},
      {"overlong NUL", std::string("\xC0\x80", 2), "?"},
      {"overlong slash", "\xE0\x80\xAF", "?"},
      {"overlong Escape", "\xC0\x9B", "?"},
      {"UTF-16 surrogate", "\xED\xA0\x80", "?"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "?"},
      {"five-byte lead", "\xF8\x80\x80\x80\x80z", "?????z"},
      {"byte FF", "\xFFz", "?z"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp866(c.utf8), c.cp866) << c.name;
}

TEST(Cp866Conversion, CodePointLookup) {
  // The Latin and the Cyrillic A look alike but give 0x41 and 0x80. The result is an int because
  // every byte value is taken, which leaves -1 for a character that has none; a value far beyond
  // Unicode must end there too.
  const struct {
    char32_t code;
    int byte;
  } cases[] = {{U'A', 0x41},      {U'\0', 0x00}, {U'А', 0x80},    {U'я', 0xEF},
               {U'ё', 0xF1},      {U'░', 0xB0},  {U'☺', 0x01},    {U'⌂', 0x7F},
               {U'\u00A0', 0xFF}, {U'€', -1},    {0xFFFFFFFF, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp866FromUnicode(c.code), c.byte) << "U+" << std::hex << std::uint32_t{c.code};
  }
}

}  // namespace
}  // namespace vedo::platform

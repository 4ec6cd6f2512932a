/*
 * Pins down the byte rules of code page 866 text: which byte each character capitalises to, and
 * which six bytes make up a frame. Capitalising is checked twice, by arithmetic over every byte
 * value and then as readable words. Frames go from the named set to bytes, then to UTF-8 glyphs
 * and back to a set.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/cp866.h"

namespace vedo::platform {
namespace {

using namespace literals;

TEST(ToCapital, FollowsTheRangeRulesForEveryByte) {
  const struct {
    int first, last, lowerBy;
  } rules[] = {
      {0x61, 0x7F, 0x20},  // a–z, { | } ~ and 7F
      {0xA0, 0xAF, 0x20},  // а–п
      {0xE0, 0xEF, 0x50},  // р–я
  };
  // The counter is an int because a std::uint8_t could not pass 0xFF and the loop would not end.
  for (int c = 0; c <= 0xFF; ++c) {
    int expected = c;
    for (const auto& rule : rules) {
      // The ranges are compared with c and not with expected, so a byte is lowered at most once:
      // 0xE0 becomes 0x90, 0x7F becomes 0x5F, and 0xB0 lies in no range and stays.
      if (c >= rule.first && c <= rule.last) expected = c - rule.lowerBy;
    }
    EXPECT_EQ(ToCapital(static_cast<std::uint8_t>(c)), expected) << "byte 0x" << std::hex << c;
  }
}

TEST(ToCapital, ReadsAsTheLetters) {
  const struct {
    std::string_view small, capital;
  } cases[] = {
      {"job2b.rus"_cp, "JOB2B.RUS"_cp},
      {"абвгдежзийклмноп"_cp, "АБВГДЕЖЗИЙКЛМНОП"_cp},
      {"рстуфхцчшщъыьэюя"_cp, "РСТУФХЦЧШЩЪЫЬЭЮЯ"_cp},
      {"{|}~\x7F", "[\\]^_"},
      // ё, digits, signs, capitals and box characters keep their byte.
      {"ёЁ09 !АZ░╬"_cp, "ёЁ09 !АZ░╬"_cp},
  };
  for (const auto& c : cases) {
    std::string capitals;
    for (const char ch : c.small) {
      capitals += static_cast<char>(ToCapital(static_cast<std::uint8_t>(ch)));
    }
    EXPECT_EQ(capitals, c.capital) << Cp866ToUtf8(c.small);
  }
}

// The left corners come first, then the right ones, top before bottom; FromBytes reads the same
// order.
std::string FrameBytes(const FrameSet& f) {
  return {static_cast<char>(f.topLeft),    static_cast<char>(f.bottomLeft),
          static_cast<char>(f.topRight),   static_cast<char>(f.bottomRight),
          static_cast<char>(f.horizontal), static_cast<char>(f.vertical)};
}

TEST(FrameSet, NamedSetsHoldTheirBytes) {
  const struct {
    const char* name;
    FrameSet frame;
    std::string bytes;
    const char* glyphs;
  } cases[] = {
      {"single", SingleLineFrame, "\xDA\xC0\xBF\xD9\xC4\xB3", "┌└┐┘─│"},
      {"double", DoubleLineFrame, "\xC9\xC8\xBB\xBC\xCD\xBA", "╔╚╗╝═║"},
      {"toolkit default", ToolkitDefaultFrame, "\xD5\xD4\xB8\xBE\xCD\xB3", "╒╘╕╛═│"},
      {"blank", BlankFrame, "      ", "      "},
      {"none", NoFrame, "\xFF\xFF\xFF\xFF\xFF\xFF", "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameBytes(c.frame), c.bytes) << c.name;
    EXPECT_EQ(Cp866ToUtf8(FrameBytes(c.frame)), c.glyphs) << c.name;
    EXPECT_EQ(FrameSet::FromBytes(c.bytes), c.frame) << c.name;
  }
}

TEST(FrameSet, OnlySixBytes255MeanNoFrame) {
  EXPECT_TRUE(NoFrame.IsNoFrame());
  for (const FrameSet& f : {SingleLineFrame, DoubleLineFrame, ToolkitDefaultFrame, BlankFrame}) {
    EXPECT_FALSE(f.IsNoFrame()) << FrameBytes(f);
  }
  // Five bytes of 255 are not enough: one line byte makes it a frame.
  FrameSet almost = NoFrame;
  almost.vertical = 0xB3;
  EXPECT_FALSE(almost.IsNoFrame());
}

TEST(FrameSet, FromBytesKeepsTheOrder) {
  constexpr FrameSet f = FrameSet::FromBytes("┌└┐┘─│"_cp);
  static_assert(f == SingleLineFrame);
  // Six different digits, so two exchanged fields cannot go unnoticed.
  EXPECT_EQ(FrameSet::FromBytes("123456"), (FrameSet{'1', '2', '3', '4', '5', '6'}));
}

}  // namespace
}  // namespace vedo::platform

/*
 * Checks how KeyDecoder turns terminal input bytes into PC key words and mouse events. Bytes go
 * into a ByteQueue, and Next takes the queue and the current time in milliseconds and answers
 * Event, Pending or Empty. Pending means the bytes so far may be the start of something longer;
 * they are settled once the time reaches Deadline. The tests pass the time in as a number, so no
 * test really waits. Tables of byte strings cover keys and mouse reports, and the timing tests at
 * the end step the clock by hand.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_words.h"
#include "support/print_case.h"

namespace vedo::platform::terminal {
namespace {

using vedo::testing::PrintTo;

// The bytes are handed over as unsigned, so UTF-8 bytes above 0x7F do not turn negative where char
// is signed.
void Feed(ByteQueue& queue, std::string_view bytes) {
  queue.Append({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Every key word the bytes give, the pending ones resolved at their deadline.
std::vector<std::uint16_t> DecodeKeys(std::string_view bytes) {
  ByteQueue queue;
  Feed(queue, bytes);
  KeyDecoder decoder;
  std::vector<std::uint16_t> words;
  std::int64_t now = 0;
  // The guard ends the loop if the decoder never reports Empty, so a fault shows as a failed
  // comparison and not as a test that hangs.
  for (int guard = 0; guard < 1000; ++guard) {
    const Decoded d = decoder.Next(queue, now);
    if (d.status == Decoded::Status::Empty) break;
    if (d.status == Decoded::Status::Pending) {
      // Moves the clock straight to the deadline, where the next call has to settle the waiting
      // bytes. Deadline holds a value here because the decoder has just answered Pending.
      now = *decoder.Deadline();
      continue;
    }
    // A mouse event here would otherwise pass unnoticed, as its key field would simply join the
    // words.
    EXPECT_EQ(d.event.kind, InputEvent::Kind::Key);
    words.push_back(d.event.key);
  }
  return words;
}

// The same, the bytes arriving one read at a time, a millisecond apart, as
// a slow line or a busy terminal may bring them: within the Esc delay the
// reads make the same keys as one read.
std::vector<std::uint16_t> DecodeKeysByteByByte(std::string_view bytes) {
  ByteQueue queue;
  KeyDecoder decoder;
  std::vector<std::uint16_t> words;
  std::int64_t now = 0;
  // Takes out what can be decoded now. With false it stops at Pending and leaves the partial
  // sequence queued for the next byte; with true, used after the last byte, it moves the clock to
  // the deadline so that the remainder is settled too.
  auto drain = [&](bool toTheDeadline) {
    for (int guard = 0; guard < 1000; ++guard) {
      const Decoded d = decoder.Next(queue, now);
      if (d.status == Decoded::Status::Empty) return;
      if (d.status == Decoded::Status::Pending) {
        if (!toTheDeadline) return;
        now = *decoder.Deadline();
        continue;
      }
      words.push_back(d.event.key);
    }
  };
  for (const char byte : bytes) {
    Feed(queue, std::string_view(&byte, 1));
    drain(false);
    // One millisecond per byte keeps a sequence inside the 40 ms wait only while it is short. The
    // longest in the tables, HugeParameters, has 35 bytes from ESC to its final A: the ESC comes
    // at 0 and the A at 34. A case with a sequence of more than 40 bytes would run into the
    // deadline here and give other keys than in one read.
    ++now;
  }
  drain(true);
  return words;
}

// One row of the key tables. The name becomes part of the test's name, so it has to be unique
// within its suite and made of letters, digits and underscores.
struct KeyCase {
  const char* name;
  // A std::string and not a char pointer, so that a case can hold a zero byte, as CtrlAt does with
  // std::string(1, '\0'); a plain literal would end before it.
  std::string bytes;
  // The high byte is the scan code and the low byte the character: 0x1E61 is the A key with 'a'
  // (0x61), and 0x4800 is the Up key, which has no character. An empty list means the bytes must
  // give no key at all.
  std::vector<std::uint16_t> words;
};

// Each suite below runs its cases through both tests of this class, so a new row is checked in one
// read and split up without further code.
class KeyBytesTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyBytesTest, GiveThePcKeyWords) {
  EXPECT_EQ(DecodeKeys(GetParam().bytes), GetParam().words);
}

// Finds decoders that depend on how reads fall: after the ESC of "\x1b[A" alone the answer has to
// be Pending, and the later bytes must still make the one word 0x4800 and not Esc, '[' and 'A'.
TEST_P(KeyBytesTest, GiveTheSameWordsByteByByte) {
  EXPECT_EQ(DecodeKeysByteByByte(GetParam().bytes), GetParam().words);
}

// The bytes xterm and tmux send for each key, in their normal and
// application cursor modes.
INSTANTIATE_TEST_SUITE_P(
    TerminalKeys, KeyBytesTest,
    ::testing::Values(
        KeyCase{"UpCsi", "\x1b[A", {0x4800}}, KeyCase{"UpSs3", "\x1bOA", {0x4800}},
        KeyCase{"DownCsi", "\x1b[B", {0x5000}}, KeyCase{"DownSs3", "\x1bOB", {0x5000}},
        KeyCase{"RightCsi", "\x1b[C", {0x4D00}}, KeyCase{"RightSs3", "\x1bOC", {0x4D00}},
        KeyCase{"LeftCsi", "\x1b[D", {0x4B00}}, KeyCase{"LeftSs3", "\x1bOD", {0x4B00}},
        KeyCase{"HomeXterm", "\x1b[H", {0x4700}}, KeyCase{"HomeXtermApp", "\x1bOH", {0x4700}},
        KeyCase{"HomeTmux", "\x1b[1~", {0x4700}}, KeyCase{"HomeRxvt", "\x1b[7~", {0x4700}},
        KeyCase{"EndXterm", "\x1b[F", {0x4F00}}, KeyCase{"EndXtermApp", "\x1bOF", {0x4F00}},
        KeyCase{"EndTmux", "\x1b[4~", {0x4F00}}, KeyCase{"EndRxvt", "\x1b[8~", {0x4F00}},
        KeyCase{"Insert", "\x1b[2~", {0x5200}}, KeyCase{"Delete", "\x1b[3~", {0x5300}},
        KeyCase{"PageUp", "\x1b[5~", {0x4900}}, KeyCase{"PageDown", "\x1b[6~", {0x5100}},
        KeyCase{"F1Ss3", "\x1bOP", {0x3B00}}, KeyCase{"F2Ss3", "\x1bOQ", {0x3C00}},
        KeyCase{"F3Ss3", "\x1bOR", {0x3D00}}, KeyCase{"F4Ss3", "\x1bOS", {0x3E00}},
        KeyCase{"F1Tilde", "\x1b[11~", {0x3B00}}, KeyCase{"F4Tilde", "\x1b[14~", {0x3E00}},
        KeyCase{"F1Linux", "\x1b[[A", {0x3B00}}, KeyCase{"F5Linux", "\x1b[[E", {0x3F00}},
        KeyCase{"F5", "\x1b[15~", {0x3F00}}, KeyCase{"F6", "\x1b[17~", {0x4000}},
        KeyCase{"F7", "\x1b[18~", {0x4100}}, KeyCase{"F8", "\x1b[19~", {0x4200}},
        KeyCase{"F9", "\x1b[20~", {0x4300}}, KeyCase{"F10", "\x1b[21~", {0x4400}},
        KeyCase{"F11", "\x1b[23~", {0x8500}}, KeyCase{"F12", "\x1b[24~", {0x8600}},
        KeyCase{"AltF1Xterm", "\x1b[1;3P", {0x6800}}, KeyCase{"AltF1OldXterm", "\x1bO3P", {0x6800}},
        KeyCase{"AltF1Tilde", "\x1b[11;3~", {0x6800}}, KeyCase{"AltF10", "\x1b[21;3~", {0x7100}},
        KeyCase{"ShiftF1", "\x1b[1;2P", {0x5400}}, KeyCase{"CtrlF5", "\x1b[15;5~", {0x6200}},
        KeyCase{"CtrlLeft", "\x1b[1;5D", {0x7300}}, KeyCase{"CtrlRight", "\x1b[1;5C", {0x7400}},
        KeyCase{"CtrlLeftOldForm", "\x1b[5D", {0x7300}},
        KeyCase{"CtrlLeftSs3", "\x1bO5D", {0x7300}}, KeyCase{"CtrlLeftRxvt", "\x1bOd", {0x7300}},
        KeyCase{"CtrlRightRxvt", "\x1bOc", {0x7400}}, KeyCase{"CtrlHome", "\x1b[1;5H", {0x7700}},
        KeyCase{"CtrlEnd", "\x1b[1;5F", {0x7500}}, KeyCase{"CtrlHomeTilde", "\x1b[1;5~", {0x7700}},
        KeyCase{"CtrlEndTilde", "\x1b[4;5~", {0x7500}},
        KeyCase{"CtrlHomeRxvt", "\x1b[7^", {0x7700}}, KeyCase{"CtrlEndRxvt", "\x1b[8^", {0x7500}},
        KeyCase{"ShiftInsertRxvt", "\x1b[2$", {0x5200}},
        KeyCase{"CtrlPageDown", "\x1b[6;5~", {0x7600}}, KeyCase{"AltUp", "\x1b[1;3A", {0x9800}},
        KeyCase{"ShiftUpIsUp", "\x1b[1;2A", {0x4800}}, KeyCase{"ShiftTab", "\x1b[Z", {0x0F00}},
        KeyCase{"KeypadEnter", "\x1bOM", {0x1C0D}}, KeyCase{"KeypadDigit", "\x1bOq", {0x0231}},
        KeyCase{"KeypadPlus", "\x1bOk", {0x0D2B}}, KeyCase{"Enter", "\r", {0x1C0D}},
        KeyCase{"Tab", "\t", {0x0F09}}, KeyCase{"Backspace", "\x7f", {0x0E08}},
        KeyCase{"CtrlBackspaceIsCtrlH", "\x08", {0x2308}}, KeyCase{"CtrlA", "\x01", {0x1E01}},
        KeyCase{"CtrlQ", "\x11", {0x1011}}, KeyCase{"CtrlS", "\x13", {0x1F13}},
        KeyCase{"CtrlZ", "\x1a", {0x2C1A}}, KeyCase{"CtrlC", "\x03", {0x2E03}},
        KeyCase{"CtrlJ", "\n", {0x240A}},
        KeyCase{"CtrlBackslashIsCtrlBreak", "\x1c", {keys::CtrlBreak}},
        KeyCase{"CtrlAt", std::string(1, '\0'), {0x0300}},
        KeyCase{"Letters", "aZ", {0x1E61, 0x2C5A}},
        KeyCase{"Digits", "1!0", {0x0231, 0x0221, 0x0B30}},
        KeyCase{"Signs",
                "-=[];'`\\,./",
                {0x0C2D, 0x0D3D, 0x1A5B, 0x1B5D, 0x273B, 0x2827, 0x2960, 0x2B5C, 0x332C, 0x342E,
                 0x352F}},
        KeyCase{"ShiftedSigns",
                "_+{}:\"~|<>?",
                {0x0C5F, 0x0D2B, 0x1A7B, 0x1B7D, 0x273A, 0x2822, 0x297E, 0x2B7C, 0x333C, 0x343E,
                 0x353F}},
        KeyCase{"Space", " ", {0x3920}},
        KeyCase{"Cyrillic", "аЯёЁ", {0x00A0, 0x009F, 0x00F1, 0x00F0}},
        KeyCase{"CyrillicLowerHalf", "р", {0x00E0}}, KeyCase{"LoneEsc", "\x1b", {0x011B}},
        KeyCase{"EscEsc", "\x1b\x1b", {0x011B, 0x011B}},
        KeyCase{"EscEscThenLetter", "\x1b\x1bq", {0x011B, 0x1000}},
        KeyCase{"AltLetter", "\x1bq", {0x1000}},
        KeyCase{"AltLetterShifted",
                "\x1b"
                "F",
                {0x2100}},
        KeyCase{"AltX", "\x1bx", {0x2D00}},
        KeyCase{"AltDigits",
                "\x1b"
                "1\x1b"
                "9\x1b"
                "0",
                {0x7800, 0x8000, 0x8100}},
        KeyCase{"AltCyrillicByKeyPlace",
                "\x1bи\x1bФ\x1bя\x1bх\x1bё",
                {0x3000, 0x1E00, 0x2C00, 0x1A00, 0x2900}},
        KeyCase{"AltCyrillicLowerHalf", "\x1bр", {0x2300}},
        KeyCase{"AltFunctionKey", "\x1b\x1bOP\x1b\x1b[21~\x1b\x1b[[A", {0x6800, 0x7100, 0x6800}},
        KeyCase{"AltArrow", "\x1b\x1b[A", {0x9800}},
        KeyCase{"EscThenSignHasNoAlt", "\x1b;", {0x011B, 0x273B}},
        KeyCase{"EscThenEnter", "\x1b\r", {0x011B, 0x1C0D}},
        KeyCase{"EscThenCyrillicSign", "\x1b№", {0x011B, 0x00FC}},
        KeyCase{"EscThenShiftTab", "\x1b\x1b[Z", {0x011B, 0x0F00}},
        KeyCase{"KeysInOneRead", "a\x1b[Ab\x1bOPc", {0x1E61, 0x4800, 0x3062, 0x3B00, 0x2E63}}),
    [](const auto& info) { return info.param.name; });

// Input that stands for no key must be dropped without harming what follows. Most cases end in q,
// and the lone 0x1071 shows that decoding resumed at exactly the right byte: taking too little
// would add keys, too much would lose the q. A control byte inside a sequence breaks it off but
// still counts itself, so "\x1b[1\ra" gives Enter and a, while an ESC there starts a new sequence.
// Input cut off for good gives nothing once the deadline passes. In HugeParameters the first
// number exceeds 32 bits.
INSTANTIATE_TEST_SUITE_P(
    HarmlessBytes, KeyBytesTest,
    ::testing::Values(KeyCase{"UnknownCsiConsumedWhole", "\x1b[99;99zq", {0x1071}},
                      KeyCase{"UnknownTildeNumber", "\x1b[99~q", {0x1071}},
                      KeyCase{"FocusReport", "\x1b[I\x1b[Oq", {0x1071}},
                      KeyCase{"PrivateReply",
                              "\x1b[?62;c"
                              "q",
                              {0x1071}},
                      KeyCase{"CsiWithIntermediate", "\x1b[1 qq", {0x1071}},
                      KeyCase{"CsiBrokenByControl", "\x1b[1\ra", {0x1C0D, 0x1E61}},
                      KeyCase{"CsiBrokenByEsc", "\x1b[1\x1b[A", {0x4800}},
                      KeyCase{"UnknownSs3", "\x1bOzq", {0x1071}},
                      KeyCase{"StrayContinuationByte", "\x80q", {0x1071}},
                      KeyCase{"InvalidLead", "\xff\xc0q", {0x1071}},
                      KeyCase{"Utf8BrokenOff", "\xd0q", {0x1071}},
                      KeyCase{"TruncatedCsiAtDeadline", "\x1b[1;5", {}},
                      KeyCase{"TruncatedUtf8AtDeadline", "\xd0", {}},
                      KeyCase{"MouseWheel", "\x1b[<64;5;5Mq", {0x1071}},
                      KeyCase{
                          "HugeParameters", "\x1b[99999999999;1;2;3;4;5;6;7;8;9;10Aq", {0x1071}}),
    [](const auto& info) { return info.param.name; });

// Typed characters the code page lacks: the plain form a text shows for
// them (scan code 0, as for every character typed as UTF-8), nothing for an
// invisible one, else the untypable key, which is never the expected one.
INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, KeyBytesTest,
    ::testing::Values(
        KeyCase{"DoubleQuotesTypeTheQuote", "«»“”„‹›″", std::vector<std::uint16_t>(8, 0x0022)},
        KeyCase{"SingleQuotesTypeTheApostrophe", "‘’‚′", {0x0027, 0x0027, 0x0027, 0x0027}},
        KeyCase{"DashesTypeTheMinus", "—–", {0x002D, 0x002D}},
        KeyCase{"EllipsisTypesOneFullStop", "…q", {0x002E, 0x1071}},
        KeyCase{"SpecialBlanksTypeABlank", "\u00A0\u202F", {0x0020, 0x0020}},
        KeyCase{"InvisibleCharactersTypeNothing", "\u00AD\u200B\u200D\u2060\uFEFFq", {0x1071}},
        KeyCase{"C1ControlTypesNothing", "\u0085q", {0x1071}},
        KeyCase{"CharacterOutsideCp866IsUntypable", "€q", {keys::Untypable, 0x1071}},
        KeyCase{"ControlGlyphIsUntypable", "☺⌂q", {keys::Untypable, keys::Untypable, 0x1071}},
        KeyCase{"IdeographIsUntypable", "日", {keys::Untypable}},
        KeyCase{"EscThenGuillemet", "\x1b«", {0x011B, 0x0022}},
        KeyCase{"EscThenUntypable", "\x1b€", {0x011B, keys::Untypable}}),
    [](const auto& info) { return info.param.name; });

// One row of the mouse table: the bytes and the events they must give, in order. Each event
// carries the full set of buttons held after it, not just the button that changed.
struct MouseCase {
  const char* name;
  std::string bytes;
  std::vector<InputEvent> events;
};

class MouseBytesTest : public ::testing::TestWithParam<MouseCase> {};

// Decodes with the clock fixed at 0, so the loop ends at the first Pending as well as at Empty. A
// report wrongly taken for incomplete therefore shows up as too few events.
TEST_P(MouseBytesTest, GiveHeldButtonsAndCell) {
  ByteQueue queue;
  Feed(queue, GetParam().bytes);
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  for (Decoded d = decoder.Next(queue, 0); d.status == Decoded::Status::Event;
       d = decoder.Next(queue, 0))
    events.push_back(d.event);
  // Has to be an ASSERT: the loop below indexes the expected events by the decoded count, and a
  // surplus event would read past their end.
  ASSERT_EQ(events.size(), GetParam().events.size());
  // Compares field by field, so a failure names the field that differs, and the trace gives the
  // event's index.
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, GetParam().events[i].kind);
    EXPECT_EQ(events[i].key, GetParam().events[i].key);
    EXPECT_EQ(events[i].buttons, GetParam().events[i].buttons);
    EXPECT_EQ(events[i].column, GetParam().events[i].column);
    EXPECT_EQ(events[i].row, GetParam().events[i].row);
  }
}

// In the "<b;column;row" reports M is a press or motion and m a release. In b, 0, 1 and 2 are
// left, middle and right, 3 is no button, 16 is a modifier and 32 marks motion, so 35 is motion
// with nothing held. The decoder has to remember buttons between reports: in ChordHeldTogether,
// releasing left leaves right held. The older form adds 32 to each value: in "\x1b[M *&" the space
// (32) is button 0, '*' (42) is column 10 and '&' (38) is row 6. Its release, '#' for 3, names no
// button, and the case expects none held afterwards.
INSTANTIATE_TEST_SUITE_P(
    SgrAndX10, MouseBytesTest,
    ::testing::Values(
        MouseCase{"LeftPressRelease",
                  "\x1b[<0;10;5M\x1b[<0;10;5m",
                  {InputEvent::Mouse(LeftButton, 10, 5), InputEvent::Mouse(0, 10, 5)}},
        MouseCase{"RightPress", "\x1b[<2;80;25M", {InputEvent::Mouse(RightButton, 80, 25)}},
        MouseCase{"MiddlePress", "\x1b[<1;3;4M", {InputEvent::Mouse(MiddleButton, 3, 4)}},
        MouseCase{
            "ChordHeldTogether",
            "\x1b[<0;1;1M\x1b[<2;1;1M\x1b[<0;1;1m\x1b[<2;1;1m",
            {InputEvent::Mouse(LeftButton, 1, 1), InputEvent::Mouse(LeftButton | RightButton, 1, 1),
             InputEvent::Mouse(RightButton, 1, 1), InputEvent::Mouse(0, 1, 1)}},
        MouseCase{"MotionWithoutButton", "\x1b[<35;40;12M", {InputEvent::Mouse(0, 40, 12)}},
        MouseCase{"DragKeepsButton",
                  "\x1b[<0;1;1M\x1b[<32;2;1M",
                  {InputEvent::Mouse(LeftButton, 1, 1), InputEvent::Mouse(LeftButton, 2, 1)}},
        MouseCase{"ModifiersIgnored", "\x1b[<16;7;8M", {InputEvent::Mouse(LeftButton, 7, 8)}},
        MouseCase{
            "LargeCoordinates", "\x1b[<0;300;100M", {InputEvent::Mouse(LeftButton, 300, 100)}},
        MouseCase{"ZeroCoordinatesClamped", "\x1b[<0;0;0M", {InputEvent::Mouse(LeftButton, 1, 1)}},
        MouseCase{"X10PressRelease",
                  "\x1b[M *&\x1b[M#*&",
                  {InputEvent::Mouse(LeftButton, 10, 6), InputEvent::Mouse(0, 10, 6)}},
        MouseCase{"MouseBetweenKeys",
                  "a\x1b[<0;2;3Mb",
                  {InputEvent::Key(0x1E61), InputEvent::Mouse(LeftButton, 2, 3),
                   InputEvent::Key(0x3062)}}),
    [](const auto& info) { return info.param.name; });

// A lone ESC waits 40 ms for what may follow it, so that the Esc key is
// answered, drawn and all, within 50 ms.
class EscapeTimingTest : public ::testing::Test {
 protected:
  // Queue and decoder live through a whole test, so bytes and a running deadline carry over from
  // one Next call to the next; each test starts with a new pair.
  ByteQueue queue;
  KeyDecoder decoder;
};

TEST_F(EscapeTimingTest, LoneEscIsEscAfterFortyMilliseconds) {
  Feed(queue, "\x1b");
  EXPECT_EQ(decoder.Next(queue, 1000).status, Decoded::Status::Pending);
  ASSERT_TRUE(decoder.Deadline());
  // The deadline is a point on the caller's clock, 1000 + 40, and not a remaining time.
  EXPECT_EQ(*decoder.Deadline(), 1040);
  EXPECT_EQ(decoder.Next(queue, 1039).status, Decoded::Status::Pending);
  // The deadline itself already counts as passed: 1039 still waits and 1040 gives the key.
  const Decoded d = decoder.Next(queue, 1040);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x011B);
  // Once the key is out no deadline may remain, or a caller that sleeps until it would wake for
  // nothing.
  EXPECT_FALSE(decoder.Deadline());
  EXPECT_EQ(decoder.Next(queue, 1040).status, Decoded::Status::Empty);
}

TEST_F(EscapeTimingTest, SequenceSplitAcrossReadsIsOneKey) {
  Feed(queue, "\x1b[1;");
  EXPECT_EQ(decoder.Next(queue, 0).status, Decoded::Status::Pending);
  EXPECT_EQ(queue.size(), 4u);  // nothing lost while waiting
  Feed(queue, "5D");
  // At 20 ms the wait that began at 0 is still open, so the six bytes join into one Ctrl-Left and
  // leave the queue together.
  const Decoded d = decoder.Next(queue, 20);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x7300);
  EXPECT_TRUE(queue.empty());
}

TEST_F(EscapeTimingTest, Utf8SplitAcrossReadsIsOneCharacter) {
  Feed(queue, "\xd0");
  EXPECT_EQ(decoder.Next(queue, 0).status, Decoded::Status::Pending);
  Feed(queue, "\xb6");  // second byte of "ж"
  // D0 B6 is U+0436, which is A6 in code page 866; the high byte is 0 because a character typed as
  // UTF-8 carries no scan code.
  const Decoded d = decoder.Next(queue, 10);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x00A6);
}

TEST_F(EscapeTimingTest, DeadlineCountsFromTheFirstWait) {
  Feed(queue, "\x1b");
  EXPECT_EQ(decoder.Next(queue, 0).status, Decoded::Status::Pending);
  // Asking again at 30 must not move the deadline on to 70, or a caller that polls often enough
  // would never get its Esc.
  EXPECT_EQ(decoder.Next(queue, 30).status, Decoded::Status::Pending);
  EXPECT_EQ(*decoder.Deadline(), 40);
}

TEST_F(EscapeTimingTest, EscThenSlowBytesAreSeparateKeys) {
  Feed(queue, "\x1b");
  EXPECT_EQ(decoder.Next(queue, 0).status, Decoded::Status::Pending);
  Feed(queue, "x");
  // The deadline has passed by the time the next byte is looked at: the
  // ESC was a key of its own.
  Decoded d = decoder.Next(queue, 60);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x011B);
  // The x is now read without the ESC and keeps its character, 0x2D78. Inside the delay the same
  // two bytes make Alt-X, 0x2D00, as the AltX case shows.
  d = decoder.Next(queue, 60);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x2D78);
}

TEST_F(EscapeTimingTest, LetterWithinTheDelayMakesAnAltChord) {
  Feed(queue, "\x1b");
  EXPECT_EQ(decoder.Next(queue, 0).status, Decoded::Status::Pending);
  Feed(queue, "f");
  // At 30 ms, before the deadline of 40, both bytes go into one word. It has the scan code of F,
  // 0x21, and a zero character, which sets it apart from a plain f.
  const Decoded d = decoder.Next(queue, 30);
  ASSERT_EQ(d.status, Decoded::Status::Event);
  EXPECT_EQ(d.event.key, 0x2100);  // Alt-F
  EXPECT_TRUE(queue.empty());
}

TEST_F(EscapeTimingTest, NewSequenceAfterResolvedOneWaitsAfresh) {
  Feed(queue, "\x1b");
  // The result is not needed, but the call is: it starts the wait, and without it the call at 40
  // would be the first look at the ESC and answer Pending.
  decoder.Next(queue, 0);
  ASSERT_EQ(decoder.Next(queue, 40).event.key, 0x011B);
  Feed(queue, "\x1b");
  EXPECT_EQ(decoder.Next(queue, 200).status, Decoded::Status::Pending);
  // Counted from 200. Had the old deadline of 40 stayed in force, the second ESC would have been
  // settled at once, with no time for the rest of a sequence to arrive.
  EXPECT_EQ(*decoder.Deadline(), 240);
}

}  // namespace
}  // namespace vedo::platform::terminal

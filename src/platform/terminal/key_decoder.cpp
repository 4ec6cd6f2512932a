#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/plain_forms.h"
#include "platform/key_words.h"
#include "platform/terminal/key_sequences.h"
#include "platform/utf8.h"

namespace vedo::platform::terminal {

std::optional<std::uint8_t> ByteQueue::Take() {
  if (bytes_.empty()) return std::nullopt;
  const std::uint8_t byte = bytes_.front();
  bytes_.pop_front();
  return byte;
}

namespace {

constexpr std::uint8_t Esc = 0x1B;

enum class Outcome : std::uint8_t { Event, Drop, Incomplete, Empty };

struct Parse {
  Outcome outcome;
  InputEvent event{};
};

Parse KeyEvent(std::uint16_t word) {
  return {Outcome::Event, InputEvent::Key(word)};
}
Parse Dropped() {
  return {Outcome::Drop};
}

// Takes bytes from the source and remembers them, so that a sequence that
// has not arrived whole goes back as it came.
class Reader {
 public:
  explicit Reader(ByteSource& source) : source_(source) {}
  std::optional<std::uint8_t> Take() {
    const auto byte = source_.Take();
    if (byte) taken_.push_back(*byte);
    return byte;
  }
  void GiveBackLast() {
    source_.PutBack(taken_.back());
    taken_.pop_back();
  }
  void GiveBackAll() {
    while (!taken_.empty()) GiveBackLast();
  }
  // Everything but the first byte goes back, to be read again after it.
  void GiveBackAllButFirst() {
    while (taken_.size() > 1) GiveBackLast();
  }

 private:
  ByteSource& source_;
  std::vector<std::uint8_t> taken_;
};

// A control sequence's parameters: at most a few numbers, each clamped.
struct Parameters {
  static constexpr std::size_t Capacity = 8;
  std::array<int, Capacity> values{};
  std::size_t count = 0;
  char marker = 0;  // a private marker such as '<' before the numbers
  bool malformed = false;

  int Get(std::size_t index, int fallback) const {
    return index < count && values[index] > 0 ? values[index] : fallback;
  }
  // The xterm modifier parameter (1 + bits) as modifier bits.
  std::uint8_t ModifiersAt(std::size_t index) const {
    return static_cast<std::uint8_t>(std::max(Get(index, 1) - 1, 0));
  }
};

std::optional<NamedKey> LetterKey(char final) {
  switch (final) {
    case 'A':
      return NamedKey::Up;
    case 'B':
      return NamedKey::Down;
    case 'C':
      return NamedKey::Right;
    case 'D':
      return NamedKey::Left;
    case 'H':
      return NamedKey::Home;
    case 'F':
      return NamedKey::End;
    case 'P':
      return NamedKey::F1;
    case 'Q':
      return NamedKey::F2;
    case 'R':
      return NamedKey::F3;
    case 'S':
      return NamedKey::F4;
    default:
      return std::nullopt;
  }
}

// ESC [ n ~ (and the rxvt finals ^ @ $ that carry the modifiers themselves).
std::optional<NamedKey> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return NamedKey::Home;
    case 2:
      return NamedKey::Insert;
    case 3:
      return NamedKey::Delete;
    case 4:
    case 8:
      return NamedKey::End;
    case 5:
      return NamedKey::PageUp;
    case 6:
      return NamedKey::PageDown;
    case 11:
      return NamedKey::F1;
    case 12:
      return NamedKey::F2;
    case 13:
      return NamedKey::F3;
    case 14:
      return NamedKey::F4;
    case 15:
      return NamedKey::F5;
    case 17:
      return NamedKey::F6;
    case 18:
      return NamedKey::F7;
    case 19:
      return NamedKey::F8;
    case 20:
      return NamedKey::F9;
    case 21:
      return NamedKey::F10;
    case 23:
      return NamedKey::F11;
    case 24:
      return NamedKey::F12;
    default:
      return std::nullopt;
  }
}

std::uint8_t SgrButtonBit(int code) {
  switch (code & 3) {
    case 0:
      return LeftButton;
    case 1:
      return MiddleButton;
    case 2:
      return RightButton;
    default:
      return 0;
  }
}

Parse MouseEvent(std::uint8_t held, int x, int y) {
  return {Outcome::Event, InputEvent::Mouse(held, std::max(x, 1), std::max(y, 1))};
}

class SequenceParser {
 public:
  SequenceParser(ByteSource& source, bool atDeadline, std::uint8_t& heldButtons)
      : in_(source), atDeadline_(atDeadline), held_(heldButtons) {}

  Parse One() {
    const auto first = in_.Take();
    if (!first) return {Outcome::Empty};
    if (*first == Esc) return Escape();
    if (*first >= 0x80) return Utf8(*first);
    return KeyEvent(*AsciiKeyWord(*first));
  }

 private:
  // The sequence stops short: wait for the rest, or past the deadline give up on it.
  Parse Short(bool loneEsc = false) {
    if (!atDeadline_) {
      in_.GiveBackAll();
      return {Outcome::Incomplete};
    }
    return loneEsc ? KeyEvent(keys::Esc) : Dropped();
  }

  // Esc and the key after it, sent together: the terminal's form of an Alt
  // chord. Esc followed by a key that has no Alt word, or by one that came
  // only after the Esc delay, is Esc and then that key.
  Parse Escape() {
    const auto next = in_.Take();
    if (!next) return Short(true);
    if (*next == '[') return Csi();
    if (*next == 'O') return Ss3();
    if (atDeadline_) return EscThenTheRest();
    if (*next == Esc) return EscapeThenSequence();
    if (*next >= 0x80) {
      const Parse typed = Utf8(*next);
      if (typed.outcome == Outcome::Incomplete) return typed;
      if (typed.outcome == Outcome::Event)
        if (const auto alt = AltKeyWord(CharOf(typed.event.key))) return KeyEvent(*alt);
    } else if (const auto alt = AltKeyWord(*next)) {
      return KeyEvent(*alt);
    }
    return EscThenTheRest();
  }

  // Esc, then a function or cursor key's sequence: that key with Alt.
  Parse EscapeThenSequence() {
    const auto next = in_.Take();
    if (!next) return Short();
    if (*next == '[' || *next == 'O') {
      alt_ = true;
      const Parse key = *next == '[' ? Csi() : Ss3();
      if (key.outcome == Outcome::Incomplete || (key.outcome == Outcome::Event && altTaken_))
        return key;
    }
    alt_ = false;
    return EscThenTheRest();
  }

  Parse EscThenTheRest() {
    in_.GiveBackAllButFirst();
    return KeyEvent(keys::Esc);
  }

  // A named key's word, with Alt when an Esc came before its sequence.
  Parse NamedKeyEvent(NamedKey key, std::uint8_t modifiers) {
    if (alt_) {
      modifiers |= AltModifier;
      altTaken_ = true;
    }
    return KeyEvent(NamedKeyWord(key, modifiers));
  }

  Parse Csi() {
    auto byte = in_.Take();
    if (!byte) return Short();
    if (*byte == '[') return LinuxFunctionKey();
    if (*byte == 'M') return X10Mouse();
    Parameters params;
    bool intermediate = false;
    bool digitsSeen = false;
    for (;; byte = in_.Take()) {
      if (!byte) return Short();
      const std::uint8_t b = *byte;
      if (b >= '0' && b <= '9') {
        if (params.count == 0) params.count = 1;
        int& value = params.values[params.count - 1];
        value = std::min(value * 10 + (b - '0'), 9999);
        digitsSeen = true;
      } else if (b == ';' || b == ':') {
        if (params.count == 0) params.count = 1;
        if (params.count < Parameters::Capacity)
          ++params.count;
        else
          params.malformed = true;
      } else if (b >= 0x3C && b <= 0x3F) {
        if (params.count == 0 && !params.marker)
          params.marker = static_cast<char>(b);
        else
          params.malformed = true;
      } else if (b == '$' && digitsSeen && !params.marker && !intermediate) {
        return CsiKey('$', params);  // rxvt: Shift with the key
      } else if (b >= 0x20 && b <= 0x2F) {
        intermediate = true;
      } else if (b >= 0x40 && b <= 0x7E) {
        if (intermediate || params.malformed) return Dropped();
        return CsiKey(static_cast<char>(b), params);
      } else {
        // A control byte or a non-ASCII byte breaks the sequence off; it
        // starts what comes next.
        in_.GiveBackLast();
        return Dropped();
      }
    }
  }

  Parse CsiKey(char final, const Parameters& params) {
    if (params.marker == '<')
      return (final == 'M' || final == 'm') ? SgrMouse(final, params) : Dropped();
    if (params.marker) return Dropped();
    if (const auto key = LetterKey(final)) {
      // ESC [ 1 ; m X, or the older ESC [ m X.
      const std::size_t at = params.count >= 2 ? 1 : 0;
      return NamedKeyEvent(*key, params.ModifiersAt(at));
    }
    if (final == 'Z') return KeyEvent(keys::ShiftTab);
    std::uint8_t modifiers;
    switch (final) {
      case '~':
        modifiers = params.ModifiersAt(1);
        break;
      case '^':
        modifiers = CtrlModifier;
        break;
      case '@':
        modifiers = CtrlModifier | ShiftModifier;
        break;
      case '$':
        modifiers = ShiftModifier;
        break;
      default:
        return Dropped();
    }
    const auto key = TildeKey(params.Get(0, 0));
    return key ? NamedKeyEvent(*key, modifiers) : Dropped();
  }

  // ESC [ [ A .. E: F1..F5 of the Linux console.
  Parse LinuxFunctionKey() {
    const auto letter = in_.Take();
    if (!letter) return Short();
    if (*letter >= 'A' && *letter <= 'E')
      return NamedKeyEvent(static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (*letter - 'A')),
                           0);
    return Dropped();
  }

  Parse SgrMouse(char final, const Parameters& params) {
    if (params.count != 3) return Dropped();
    const int code = params.values[0];
    if (code & (64 | 128)) return Dropped();  // wheel and extra buttons
    const std::uint8_t bit = SgrButtonBit(code);
    if (final == 'm') {
      held_ &= static_cast<std::uint8_t>(~bit);
    } else if (code & 32) {
      held_ = bit ? static_cast<std::uint8_t>(held_ | bit) : 0;  // motion
    } else {
      held_ |= bit;
    }
    return MouseEvent(held_, params.values[1], params.values[2]);
  }

  // ESC [ M b x y with the three values as bytes offset by 32, from a
  // terminal without the SGR form.
  Parse X10Mouse() {
    std::array<int, 3> values{};
    for (int& value : values) {
      const auto byte = in_.Take();
      if (!byte) return Short();
      value = *byte - 32;
    }
    const int code = values[0];
    if (code < 0 || (code & (64 | 128))) return Dropped();
    const std::uint8_t bit = SgrButtonBit(code);
    if (!bit)
      held_ = 0;  // release of every button, or motion with none down
    else
      held_ |= bit;
    return MouseEvent(held_, values[1], values[2]);
  }

  Parse Ss3() {
    auto byte = in_.Take();
    std::uint8_t modifiers = 0;
    // Old xterms put the modifier parameter between O and the final.
    for (int digits = 0; byte && *byte >= '0' && *byte <= '9' && digits < 2; ++digits) {
      modifiers = static_cast<std::uint8_t>(std::max(*byte - '1', 0));
      byte = in_.Take();
    }
    if (!byte) return Short();
    const std::uint8_t b = *byte;
    if (const auto key = LetterKey(static_cast<char>(b))) return NamedKeyEvent(*key, modifiers);
    switch (b) {
      case 'M':
        return KeyEvent(keys::Enter);  // keypad Enter
      case 'a':
        return KeyEvent(NamedKeyWord(NamedKey::Up, CtrlModifier));  // rxvt
      case 'b':
        return KeyEvent(NamedKeyWord(NamedKey::Down, CtrlModifier));
      case 'c':
        return KeyEvent(NamedKeyWord(NamedKey::Right, CtrlModifier));
      case 'd':
        return KeyEvent(NamedKeyWord(NamedKey::Left, CtrlModifier));
      case 'X':
        return KeyEvent(*AsciiKeyWord('='));
      default:
        break;
    }
    // The keypad in application mode: j..y are * + , - . / 0..9.
    if (b >= 'j' && b <= 'y')
      return KeyEvent(*AsciiKeyWord(static_cast<std::uint8_t>(b - 'j' + '*')));
    if (b < 0x20 || b > 0x7E) in_.GiveBackLast();
    return Dropped();
  }

  // A character typed as UTF-8 becomes its code page 866 byte, or the first
  // character of its plain form, scan code 0; one the code page lacks is
  // the untypable key, an invisible one no key.
  Parse Utf8(std::uint8_t lead) {
    const int length = Utf8SequenceLength(lead);
    if (length == 0) return Dropped();
    std::string bytes(1, static_cast<char>(lead));
    while (static_cast<int>(bytes.size()) < length) {
      const auto next = in_.Take();
      if (!next) return Short();
      if (!IsUtf8Continuation(*next)) {
        in_.GiveBackLast();
        return Dropped();
      }
      bytes += static_cast<char>(*next);
    }
    std::size_t pos = 0;
    const char32_t code = DecodeUtf8(bytes, pos);
    if (code == Utf8Malformed) return Dropped();
    const TypedCharacter typed = TypedCp866(code);
    switch (typed.kind) {
      case TypedCharacter::Kind::Byte:
        return KeyEvent(typed.byte);
      case TypedCharacter::Kind::Untypable:
        return KeyEvent(keys::Untypable);
      case TypedCharacter::Kind::Nothing:
        break;
    }
    return Dropped();
  }

  Reader in_;
  bool atDeadline_;
  std::uint8_t& held_;
  bool alt_ = false;       // an Esc came before this sequence
  bool altTaken_ = false;  // and the key it names took it as Alt
};

}  // namespace

Decoded KeyDecoder::Next(ByteSource& source, std::int64_t nowMs) {
  for (;;) {
    const bool atDeadline = pendingSince_ && nowMs - *pendingSince_ >= EscapeTimeoutMs;
    const Parse parse = SequenceParser(source, atDeadline, heldButtons_).One();
    switch (parse.outcome) {
      case Outcome::Incomplete:
        if (!pendingSince_) pendingSince_ = nowMs;
        return {Decoded::Status::Pending};
      case Outcome::Empty:
        pendingSince_.reset();
        return {Decoded::Status::Empty};
      case Outcome::Drop:
        pendingSince_.reset();
        continue;
      case Outcome::Event:
        pendingSince_.reset();
        return {Decoded::Status::Event, parse.event};
    }
  }
}

std::optional<std::int64_t> KeyDecoder::Deadline() const {
  if (!pendingSince_) return std::nullopt;
  return *pendingSince_ + EscapeTimeoutMs;
}

}  // namespace vedo::platform::terminal

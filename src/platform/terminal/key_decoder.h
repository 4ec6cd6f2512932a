// Turns the bytes a terminal sends into PC key words and mouse reports.
// Characters typed as UTF-8 become their code page 866 byte with scan code 0
// (or the first of their plain form, platform/plain_forms.h; one the code
// page lacks is keys::Untypable);
// Esc with a key sent together (within the Esc delay) is that key with Alt.
// The decoder reads from a byte source that takes back what it cannot use
// yet, and is told the time, so tests and fuzzers drive it without a tty.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>

#include "platform/console.h"

namespace vedo::platform::terminal {

// Bytes already received. Take never waits; PutBack puts a byte in front.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::optional<std::uint8_t> Take() = 0;
  virtual void PutBack(std::uint8_t byte) = 0;
};

class ByteQueue final : public ByteSource {
 public:
  void Append(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  std::optional<std::uint8_t> Take() override;
  void PutBack(std::uint8_t byte) override { bytes_.push_front(byte); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }

 private:
  std::deque<std::uint8_t> bytes_;
};

struct Decoded {
  enum class Status : std::uint8_t {
    Event,    // event holds a key or a mouse report; mouse cells are the terminal's, 1-based
    Pending,  // a sequence has begun; more bytes may come until Deadline()
    Empty,    // nothing left to decode
  };
  Status status = Status::Empty;
  InputEvent event{};
};

class KeyDecoder {
 public:
  // A lone ESC is the Esc key once this long has passed without more bytes:
  // short of 50 ms, so that the key is answered, drawn and all, within them.
  static constexpr std::int64_t EscapeTimeoutMs = 40;

  // The next event from the source at time nowMs (milliseconds, any origin,
  // never going back). Bytes that form no key are dropped; a sequence still
  // incomplete at its deadline is resolved: ESC alone is Esc, the rest dropped.
  Decoded Next(ByteSource& source, std::int64_t nowMs);

  // When a pending sequence will be resolved without more bytes.
  std::optional<std::int64_t> Deadline() const;

 private:
  std::optional<std::int64_t> pendingSince_;
  std::uint8_t heldButtons_ = 0;  // mouse buttons down, from press and release reports
};

}  // namespace vedo::platform::terminal

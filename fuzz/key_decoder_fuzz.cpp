// The key decoder on any bytes, cut into reads anywhere and arriving at any
// pace: it never crashes, never loops, reports only sane events, and once
// every deadline has passed it has used up all its input.
#include <cstdint>
#include <cstdlib>

#include "platform/terminal/key_decoder.h"

using vedo::platform::InputEvent;
using vedo::platform::terminal::ByteQueue;
using vedo::platform::terminal::Decoded;
using vedo::platform::terminal::KeyDecoder;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckEvent(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Mouse) {
    Check(event.column >= 1 && event.row >= 1);
    Check((event.buttons & ~7) == 0);
  }
}

// Decodes what is there; every event takes at least one byte.
void Drain(KeyDecoder& decoder, ByteQueue& queue, std::int64_t now) {
  const std::size_t available = queue.size();
  for (std::size_t steps = 0;; ++steps) {
    Check(steps <= available);
    const std::size_t before = queue.size();
    const Decoded decoded = decoder.Next(queue, now);
    Check(decoded.status == Decoded::Status::Pending ? decoder.Deadline().has_value()
                                                     : !decoder.Deadline().has_value());
    if (decoded.status != Decoded::Status::Event) return;
    Check(queue.size() < before);
    CheckEvent(decoded.event);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteQueue queue;
  KeyDecoder decoder;
  std::int64_t now = 0;
  std::size_t pos = 0;
  while (pos < size) {
    // A steering byte: how many bytes the next read brings and how long after the last.
    const std::uint8_t steer = data[pos++];
    const std::size_t chunk = std::min<std::size_t>((steer & 0x0F) + 1, size - pos);
    queue.Append({data + pos, chunk});
    pos += chunk;
    now += (steer >> 4) * 7;
    Drain(decoder, queue, now);
  }
  for (std::size_t rounds = 0; !queue.empty() || decoder.Deadline(); ++rounds) {
    Check(rounds <= size + 1);
    if (const auto deadline = decoder.Deadline()) now = *deadline;
    Drain(decoder, queue, now);
  }
  return 0;
}

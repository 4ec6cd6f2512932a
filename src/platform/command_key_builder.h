// Command-key tables written as lists of bindings, their length counted from
// the bindings themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/command_keys.h"

namespace vedo::platform {

// The bytes the bindings take in a table, the end mark included.
constexpr std::size_t CommandKeyTableLength(std::span<const KeyBinding> bindings) {
  std::size_t length = 1;
  for (const KeyBinding& binding : bindings) {
    length += 2;  // the count byte and the command
    for (std::size_t k = 0; k < binding.keyCount; ++k) length += KeyBytesOf(binding.keys[k]).size;
  }
  return length;
}

// The table of a constexpr list of bindings: as long as they need, or Size
// bytes where keys are bound at run time in the room after them.
template <const auto& Bindings, std::size_t Size = CommandKeyTableLength(Bindings)>
inline constexpr std::array<std::uint8_t, Size> CommandKeyTableOf =
    MakeCommandKeyTable<Size>(Bindings);

}  // namespace vedo::platform

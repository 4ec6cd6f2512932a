// Any bytes as a help file, through every reading operation and the
// unpacker: nothing reads or writes outside a block (the sanitizers see to
// that), and what the reader reports holds together. Aborts on a broken
// promise. Shared by the libFuzzer target and the replay in the unit tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vedo::fuzz {

void CheckHelpReader(const std::uint8_t* data, std::size_t size);

// The bytes as the one file in memory of this process, by a name that opens
// it afresh; each call replaces what the last one put there.
std::string MemoryFile(const std::uint8_t* data, std::size_t size);

}  // namespace vedo::fuzz

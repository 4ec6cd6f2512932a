// The help file reader and the unpacker on any bytes.
#include <cstddef>
#include <cstdint>

#include "help_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vedo::fuzz::CheckHelpReader(data, size);
  return 0;
}

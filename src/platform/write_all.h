// Writing a whole buffer to a descriptor, for the file services: short
// writes go on where they stopped, interrupted ones are tried again.
#pragma once

#include <cstddef>

#include "platform/io_codes.h"

namespace vedo::platform {

// IoOk once count bytes are written; otherwise the code of the failure,
// IoWriteError when the system writes nothing. done says how far it came.
IoCode WriteAll(int fd, const void* buffer, std::size_t count, std::size_t& done);

}  // namespace vedo::platform

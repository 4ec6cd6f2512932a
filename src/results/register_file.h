// The results register on the disk: adding a result to it by the
// register's rules.
#pragma once

#include <string_view>

#include "platform/io_codes.h"
#include "results/result_record.h"

namespace vedo::results {

// The register, in the current directory.
inline constexpr std::string_view RegisterFileName = "vedo.res";

// A failure of the file services while updating: its code and what was
// being done ("creating", "reading", "writing", "closing"). Code 0: none.
struct RegisterFailure {
  platform::IoCode code = platform::IoOk;
  std::string_view doing;
};

// Adds the record: a file that cannot be opened for reading and writing is
// created with this record alone; a file of fewer than ten records gets it
// appended after its last whole record; a full one is rewritten by the
// record-holder rule, with anything after its tenth record kept. The new
// contents go to a file beside it that is then renamed into place; only
// where that cannot be done is the file updated in place.
RegisterFailure AddToRegister(std::string_view fileName, const ResultRecord& current);

// Ends the program with the failure's run-time error, the reason naming the
// register file.
[[noreturn]] void EndWithRegisterFailure(const RegisterFailure& failure);

}  // namespace vedo::results

// The results register on the disk: adding a result to it by the
// register's rules.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/io_codes.h"
#include "results/result_record.h"

namespace vedo::results {

// The register, in the current directory.
inline constexpr std::string_view RegisterFileName = "vedo.res";

// How long a registration waits for another copy of the program that is
// registering in the same register, and a listing before it reads anyway.
inline constexpr std::chrono::milliseconds RegisterLockWait{3000};
inline constexpr std::chrono::milliseconds ListLockWait{500};

// A failure of the file services while updating: its code and what was
// being done ("creating", "reading", "writing", "closing"), or instead a
// reason of its own. Code 0 and not busy: none. Busy: another copy held the
// register for longer than the wait, and nothing was written.
struct RegisterFailure {
  platform::IoCode code = platform::IoOk;
  std::string_view doing;
  std::string_view reason;
  bool busy = false;
};

// Why a register that is a symbolic link is not followed: in a directory
// open to all with the sticky bit, as the kernel's rule for protected links
// has it, and elsewhere by the stricter rule of protected_links.h.
inline constexpr std::string_view PlantedLinkReason =
    "a symbolic link of another user in a directory open to all (world-writable, sticky) is "
    "not followed";
inline constexpr std::string_view UntrustedLinkReason =
    "a symbolic link of another user is not followed outside a directory of yours or the "
    "superuser's that only its owner may write to";

// Adds the record: a file that cannot be opened for reading and writing is
// created with this record alone; a file of fewer than ten records gets it
// appended after its last whole record; a full one is rewritten by the
// record-holder rule, with anything after its tenth record kept. The new
// contents go to a file beside it that is then renamed into place; only
// where that cannot be done is the file updated in place.
//
// Other copies of the program may register at the same time: the whole
// update is made under an exclusive lock on the register, waited for up to
// lockWait, and temporary files that a killed registration left are removed
// under it. A symbolic link that another user could have planted is
// refused (protected_links.h; PlantedLinkReason, code 5).
RegisterFailure AddToRegister(std::string_view fileName, const ResultRecord& current,
                              std::chrono::milliseconds lockWait = RegisterLockWait);

// Ends the program with the failure's run-time error, the reason naming the
// register file.
[[noreturn]] void EndWithRegisterFailure(const RegisterFailure& failure);

}  // namespace vedo::results

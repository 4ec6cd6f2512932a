// One copy of the program's registering, as a process of its own, so that
// a test can start several at once in an environment of their own (a
// preloaded library that takes the file system's locks away):
//   vedo_register_copy register FILE COPY COUNT START [WAIT]
//     registers COUNT results named cCOPYkK, K from 1, beginning at START
//     (nanoseconds of CLOCK_REALTIME), so that all copies start together,
//     each waiting WAIT milliseconds at most for the lock (as the program);
//   vedo_register_copy clean FILE MILLISECONDS
//     removes the leftover new versions of FILE as a registration does.
// Status 0 when all went well; 3, with the failure on standard error, when
// a registration failed or found the register busy.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/replacement_file.h"
#include "results/register_file.h"
#include "results/register_test_records.h"

namespace {

using namespace vedo;

void WaitUntil(long long startNanoseconds) {
  const timespec start{static_cast<time_t>(startNanoseconds / 1000000000),
                       static_cast<long>(startNanoseconds % 1000000000)};
  while (::clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &start, nullptr) != 0) {
  }
}

int Register(const std::string& file, int copy, int count, long long start,
             std::chrono::milliseconds wait) {
  WaitUntil(start);
  for (int k = 1; k <= count; ++k) {
    const std::string name = "c" + std::to_string(copy) + "k" + std::to_string(k);
    const results::RegisterFailure failure = results::AddToRegister(
        file, results::testing::Result(name, 100, static_cast<std::uint16_t>(k), copy), wait);
    if (failure.busy || failure.code != platform::IoOk) {
      std::fprintf(stderr, "%s: copy %d, result %d: %s code %d %.*s\n", file.c_str(), copy, k,
                   failure.busy ? "busy" : "failed", failure.code,
                   static_cast<int>(failure.doing.size()), failure.doing.data());
      return 3;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  if (what == "register" && (argc == 6 || argc == 7)) {
    const auto wait = argc == 7 ? std::chrono::milliseconds(std::atoll(argv[6]))
                                : results::RegisterLockWait;
    return Register(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoll(argv[5]), wait);
  }
  if (what == "clean" && argc == 4) {
    platform::RemoveLeftoverVersions(argv[2], std::chrono::milliseconds(std::atoll(argv[3])));
    return 0;
  }
  std::fprintf(stderr, "usage: %s register FILE COPY COUNT START [WAIT] | clean FILE MILLISECONDS\n",
               argv[0]);
  return 2;
}

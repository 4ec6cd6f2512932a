// The tests that run exercises through the shell keep no journal unless
// they name one: the user's own is never written by a test.
#include <cstdlib>

namespace {

const bool JournalOff = [] {
  ::setenv("VEDO_JOURNAL", "off", 1);
  return true;
}();

}  // namespace

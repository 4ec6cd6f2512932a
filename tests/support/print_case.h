// How the case of a table test prints in the list of tests and beside a
// failure: by the name it carries, not as the bytes of its struct. A test
// file brings PrintTo into the namespace of its cases (using
// vedo::testing::PrintTo), where GoogleTest looks for it; a case with
// neither a name nor a what gets a PrintTo of its own.
#pragma once

#include <ostream>
#include <string_view>

namespace vedo::testing {

template <typename Case>
concept NamedCase = requires(const Case& c) {
  std::string_view(c.name);
};

// A case without a name may say what it is instead.
template <typename Case>
concept DescribedCase = !NamedCase<Case> && requires(const Case& c) {
  std::string_view(c.what);
};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

template <DescribedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

}  // namespace vedo::testing

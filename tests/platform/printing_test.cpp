// What a failed assertion prints for the platform's values.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/frame.h"
#include "platform/rect.h"

namespace vedo::platform {
namespace {

using namespace literals;

// The strings are compared exactly, so a change in a printer's wording fails here. Characters are
// held as CP866 bytes but printed as readable text, so 0xC9 comes out as a box corner.
TEST(Printing, ValuesReadAsAPersonWouldWriteThem) {
  EXPECT_EQ(::testing::PrintToString(Cell{'A', 0x1E}), "Cell{'A' 0x1E}");
  // The cast is needed because char may be signed, and braces do not allow narrowing it to an
  // unsigned byte.
  EXPECT_EQ(::testing::PrintToString(Cell{static_cast<std::uint8_t>("Ж"_cp[0]), 0x07}),
            "Cell{'Ж' 0x07}");
  EXPECT_EQ(::testing::PrintToString(Cell{0xC9, 0x70}), "Cell{'╔' 0x70}");
  EXPECT_EQ(::testing::PrintToString(InputEvent::Key(0x2100)), "Key{0x2100}");
  EXPECT_EQ(::testing::PrintToString(InputEvent::Mouse(LeftButton, 10, 5)),
            "Mouse{buttons 1 at 10,5}");
  EXPECT_EQ(::testing::PrintToString(Rect{2, 3, 10, 8}), "Rect{left 2, top 3, right 10, bottom 8}");
}

}  // namespace
}  // namespace vedo::platform

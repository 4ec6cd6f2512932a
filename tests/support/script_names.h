// The names a test of a screen driven through the scripted console spells
// without their namespace, brought in at once by
// `using namespace vedo::testing::script_names;`: the steps of a script, the
// screen read back as text, attributes and pictures, and the key codes.
#pragma once

#include "support/busy_screen.h"
#include "support/console_fixture.h"
#include "support/golden_screen.h"
#include "support/input_script.h"
#include "support/keys.h"

namespace vedo::testing::script_names {

using vedo::testing::AttrAt;
using vedo::testing::AttrLegend;
using vedo::testing::C;
using vedo::testing::CharAt;
using vedo::testing::Checkpoint;
using vedo::testing::ExpectPicture;
using vedo::testing::K;
using vedo::testing::Keys;
using vedo::testing::KeyScript;
using vedo::testing::Rows;
using vedo::testing::RowText;
using vedo::testing::RunScripted;
using vedo::testing::Step;
using vedo::testing::T;
using vedo::testing::TextAt;
namespace keys = vedo::testing::keys;

}  // namespace vedo::testing::script_names

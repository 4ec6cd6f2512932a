// A test that drives real code through the scripted console, on a PC of its
// own, with no window left from an earlier test (ForgetWindows) and the
// program's end thrown as HaltRequest.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/halt.h"
#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "support/halt_throws.h"

namespace vedo::testing {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::ScriptedConsole console;
  // Fresh for every test, installed while it runs, with the console above.
  platform::Pc pc{&console};

 private:
  HaltThrows haltThrows_;  // on pc, made before it
};

// The screen as readable text, for assertions: a whole row, or length cells
// from (column, row), as UTF-8 glyphs; and the attribute of one cell.
std::string RowText(int row);
std::string TextAt(int column, int row, int length);
std::uint8_t AttrAt(int column, int row);
std::uint8_t CharAt(int column, int row);

}  // namespace vedo::testing

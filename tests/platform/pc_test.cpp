#include "platform/pc.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/scripted_console.h"

namespace vedo::platform {
namespace {

[[noreturn]] void Throw(int exitCode) {
  throw HaltRequest{exitCode};
}

// What the services reach is the PC made last that still lives; when it
// ends, the one before comes back with everything it held.
TEST(PcTest, ServicesReachThePcMadeLastAndTheOneBeforeComesBack) {
  ScriptedConsole outerConsole, innerConsole;
  Pc outer{&outerConsole};
  PutCell(3, 2, Cell{'o', 0x17});
  outerConsole.Key(0x1E61);
  ASSERT_TRUE(KeyPressed());
  ShowMouse();
  outer.keyboard.CheckBreak = false;
  SetHaltHandler(Throw);
  {
    Pc inner{&innerConsole};
    EXPECT_EQ(&CurrentPc(), &inner);
    EXPECT_EQ(&CurrentConsole(), &innerConsole);
    EXPECT_EQ(Video().at(3, 2), Cell{}) << "a fresh screen";
    EXPECT_FALSE(KeyBuffered()) << "a fresh key buffer";
    EXPECT_FALSE(MouseVisible());
    EXPECT_TRUE(inner.keyboard.CheckBreak);
    EXPECT_EQ(inner.haltHandler, nullptr);
    PutCell(3, 2, Cell{'i', 0x4F});
    innerConsole.Key(0x3062);
    EXPECT_EQ(ReadKeyWord(), 0x3062);
  }
  EXPECT_EQ(&CurrentPc(), &outer);
  EXPECT_EQ(&CurrentConsole(), &outerConsole);
  EXPECT_EQ(Video().at(3, 2), (Cell{'o', 0x17}));
  EXPECT_EQ(ReadKeyWord(), 0x1E61);
  EXPECT_TRUE(MouseVisible());
  EXPECT_FALSE(outer.keyboard.CheckBreak);
  EXPECT_EQ(outer.haltHandler, Throw);
}

// Until a console is installed, and again once it is taken away, the PC
// has the console without input, which never waits.
TEST(PcTest, WithoutAConsoleThePcHasTheNullConsole) {
  ScriptedConsole console;
  Pc pc;
  EXPECT_FALSE(CurrentConsole().NextEvent(0));
  EXPECT_FALSE(CurrentConsole().HasMouse());
  InstallConsole(&console);
  EXPECT_EQ(&CurrentConsole(), &console);
  InstallConsole(nullptr);
  EXPECT_NE(&CurrentConsole(), &console);
  EXPECT_FALSE(CurrentConsole().NextEvent(0));
}

// The null console asked to wait for input ends the program through the
// PC's halt handler, as Halt(0) does.
TEST(PcTest, NullConsoleAskedToWaitEndsTheProgram) {
  Pc pc;
  SetHaltHandler(Throw);
  try {
    ReadKeyWord();
    FAIL() << "the wait came back";
  } catch (const HaltRequest& halt) {
    EXPECT_EQ(halt.exitCode, 0);
  }
}

}  // namespace
}  // namespace vedo::platform

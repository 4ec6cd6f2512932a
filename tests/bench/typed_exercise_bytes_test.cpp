// The bytes the benchmark counts for each character typed are the bytes a
// terminal receives: the same steps on the terminal console over a
// pseudo-terminal, key by key, across a line end.
#include "typed_exercise.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/halt.h"
#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "platform/terminal/terminal_console.h"
#include "support/read_available.h"
#include "support/fresh_windows.h"

namespace vedo::bench {
namespace {

using platform::terminal::ColourDepth;

constexpr int Keys = 70;  // past the end of the first line

std::vector<std::size_t> BytesCounted() {
  testing::ForgetWindows();
  platform::ScriptedConsole script;
  // What the terminal console finds in xterm's terminfo entry.
  RenderingConsole console(script, ColourDepth::Sixteen,
                           {.eraseCharacters = true, .scrollRegions = true});
  const platform::Pc pc{&console};
  std::vector<std::size_t> bytes;
  {
    TypedExercise exercise;
    for (int key = 0; key < Keys; ++key) {
      const std::size_t before = console.Bytes();
      script.Key(exercise.NextChar());
      exercise.TypeNext();
      bytes.push_back(console.Bytes() - before);
    }
  }
  return bytes;
}

std::vector<std::size_t> BytesReceived() {
  testing::ForgetWindows();
  setenv("TERM", "xterm-256color", 1);
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  std::vector<std::size_t> bytes;
  {
    platform::terminal::TerminalConsole console;
    std::string error;
    EXPECT_TRUE(console.Open(slave, slave, error)) << error;
    const platform::Pc pc{&console};
    testing::ReadAvailable(master);  // the terminal's modes, before any frame
    {
      TypedExercise exercise;
      testing::ReadAvailable(master);  // the screen being built
      for (int key = 0; key < Keys; ++key) {
        const char typed = static_cast<char>(exercise.NextChar());
        EXPECT_EQ(write(master, &typed, 1), 1);
        exercise.TypeNext();
        bytes.push_back(testing::ReadAvailable(master).size());
      }
    }
    console.Shutdown();
  }
  close(master);
  close(slave);
  return bytes;
}

TEST(TypedExerciseBytesTest, BenchmarkCountsWhatTheTerminalReceives) {
  const std::vector<std::size_t> counted = BytesCounted();
  const std::vector<std::size_t> received = BytesReceived();
  EXPECT_EQ(counted, received);
  // Each key shows the marker moved on and the echo: more than a cell's
  // worth; the line's end more again.
  EXPECT_GT(received[5], 20u);
  EXPECT_GT(received[TypedLine.size() - 1], received[5]);
}

}  // namespace
}  // namespace vedo::bench

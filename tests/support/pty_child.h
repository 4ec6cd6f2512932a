// A child process on a pseudo-terminal of 80 × 25, for what a test cannot do
// to its own process: signal it, stop and continue it, crash it, or leave it
// blocked on a terminal that nobody reads.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>

namespace vedo::testing {

class PtyChildTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs body in a child on the terminal's slave side; body ends with _exit.
  // The parent goes on once body has called TellReady.
  void StartChild(const std::function<void()>& body);
  void TellReady() const;

  // Takes what the child has sent so far into sent.
  void Drain();
  // Reads what the child sends until done() holds or two seconds have passed.
  bool ReadUntil(const std::function<bool()>& done);
  // Reads what the child sends until it has ended; its wait status.
  int Finish();

  int master = -1, slave = -1;
  int ready[2] = {-1, -1};
  termios shellModes{};  // the terminal's modes before the child took it
  pid_t child = -1;
  std::string sent;
};

}  // namespace vedo::testing

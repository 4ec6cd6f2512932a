/*
 * Runs a test's body in a forked child that shares a pseudo-terminal with the parent. The child
 * works on the slave side, and the parent gathers what comes out of the master side in sent.
 * StartChild must come first; ReadUntil and Finish then keep emptying the terminal, so a child
 * that writes a lot is not blocked by a full buffer.
 */
#include "support/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/read_available.h"

namespace vedo::testing {

void PtyChildTest::SetUp() {
  winsize size{25, 80, 0, 0};
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  ASSERT_EQ(tcgetattr(slave, &shellModes), 0);
}

void PtyChildTest::TearDown() {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(master);
  close(slave);
}

void PtyChildTest::StartChild(const std::function<void()>& body) {
  ASSERT_EQ(pipe(ready), 0);
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    body();
    _exit(2);
  }
  // With this end closed, a child that ends before TellReady gives the read end of file (0)
  // instead of a wait without end.
  close(ready[1]);
  char byte;
  const ssize_t got = read(ready[0], &byte, 1);
  close(ready[0]);
  ASSERT_EQ(got, 1) << "the child ended early";
}

void PtyChildTest::TellReady() const {
  if (write(ready[1], "r", 1) != 1) _exit(3);
}

void PtyChildTest::Drain() { sent += ReadAvailable(master); }

bool PtyChildTest::ReadUntil(const std::function<bool()>& done) {
  for (int tries = 0; tries < 200; ++tries) {
    pollfd output{master, POLLIN, 0};
    poll(&output, 1, 10);
    Drain();
    if (done()) return true;
  }
  return false;
}

int PtyChildTest::Finish() {
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    pollfd output{master, POLLIN, 0};
    poll(&output, 1, 10);
    Drain();
  }
  Drain();
  // The child is reaped, so TearDown must not signal its old number.
  child = -1;
  return status;
}

}  // namespace vedo::testing

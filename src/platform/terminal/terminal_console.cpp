#include "platform/terminal/terminal_console.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/halt.h"
#include "platform/terminal/screen_placement.h"
#include "platform/terminal/small_window_notice.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_mode.h"
#include "platform/timer.h"

namespace vedo::platform::terminal {

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool TerminalConsole::Open(std::string& error) {
  return Open(STDIN_FILENO, STDOUT_FILENO, error);
}

bool TerminalConsole::Open(int inFd, int outFd, std::string& error) {
  if (open_) return true;
  inFd_ = inFd;
  outFd_ = outFd;
  if (!isatty(inFd_) || !isatty(outFd_)) {
    error = "standard input and output must be a terminal";
    return false;
  }
  const TerminalCaps caps = ProbeTerminalCaps(outFd_);
  // Cursor moves, colours and UTF-8 would be garbage there: leave the
  // terminal untouched.
  if (error = UnusableTerminalReason(caps); !error.empty()) return false;
  mouse_ = caps.mouse;
  writer_ = ScreenWriter(caps.depth, caps.features);
  if (!EnterTerminalMode(inFd_, outFd_, mouse_)) {
    error = "the terminal's modes cannot be set";
    return false;
  }
  open_ = true;
  UpdateSize();
  // Once, at start: many terminals can grow their window themselves.
  if (tooSmall_)
    RequestWindowSize(std::max(columns_, ScreenWidth), std::max(rows_, ScreenHeight), columns_,
                      rows_);
  return true;
}

void TerminalConsole::Shutdown() {
  if (!open_) return;
  open_ = false;
  LeaveTerminalMode();
}

void TerminalConsole::UpdateSize() {
  winsize size{};
  if (ioctl(outFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
  tooSmall_ = columns_ < ScreenWidth || rows_ < ScreenHeight;
  noticeShown_ = false;
  writer_.SetTerminalSize(columns_, rows_);
  writer_.Invalidate();
}

void TerminalConsole::Present(const Frame& frame) {
  frame_ = frame;
  Show();
}

void TerminalConsole::Show() {
  if (!open_) return;
  if (TakeRepaintRequest()) UpdateSize();
  bytes_.clear();
  if (tooSmall_) {
    if (noticeShown_) return;
    RenderSmallWindowNotice(columns_, rows_, bytes_);
    noticeShown_ = true;
  } else {
    writer_.Render(frame_, bytes_);
  }
  if (!bytes_.empty()) SendToTerminal(bytes_);
}

bool TerminalConsole::Wait(int timeoutMs) {
  pollfd fds[2] = {{inFd_, POLLIN, 0}, {RepaintNotifyFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeoutMs);
  if (ready == 0) return false;
  if (ready < 0 && errno == EINTR) return false;
  if (ready > 0) {
    if (fds[1].revents & POLLIN) Show();
    if (fds[0].revents == 0) return false;
    std::uint8_t bytes[4096];
    const ssize_t count = read(inFd_, bytes, sizeof bytes);
    if (count > 0) {
      input_.Append({bytes, static_cast<std::size_t>(count)});
      return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  }
  // The terminal has gone away: nobody is left to answer.
  Halt(128 + SIGHUP);
}

std::optional<InputEvent> TerminalConsole::ToScreen(const InputEvent& event) {
  // While the notice covers the screen the user types and clicks blind:
  // none of it may change what the program does, but the notice's keys
  // end the program.
  if (event.kind == InputEvent::Kind::Key) {
    if (!tooSmall_) return event;
    switch (KeyOnNotice(event.key)) {
      case NoticeKey::Break:
        HaltOnBreak();
      case NoticeKey::Quit:
        Halt(0);
      case NoticeKey::Ignored:
        break;
    }
    return std::nullopt;
  }
  if (!mouse_) return std::nullopt;
  const auto [column, row] = ScreenCellAt(PlaceScreen(columns_, rows_), event.column, event.row);
  const bool outside =
      tooSmall_ || column < 1 || column > ScreenWidth || row < 1 || row > ScreenHeight;
  // A button pressed off the screen stays hidden until it is released; a
  // press or release there that changes nothing the program sees is dropped.
  // One pressed on the screen and released off it is released at the
  // edge (MouseOnScreen).
  const std::uint8_t heldBefore = shownButtons_ | hiddenButtons_;
  hiddenButtons_ &= event.buttons;
  if (outside) hiddenButtons_ |= event.buttons & ~shownButtons_;
  if (tooSmall_) return std::nullopt;
  const std::uint8_t shown = event.buttons & ~hiddenButtons_;
  if (outside && event.buttons != heldBefore && shown == shownButtons_) return std::nullopt;
  shownButtons_ = shown;
  return MouseOnScreen(shownButtons_, column, row);
}

std::optional<InputEvent> TerminalConsole::NextEvent(int timeoutMs) {
  if (!open_) {
    // After shutdown no key can come; a wait without limit would never end.
    if (timeoutMs < 0) Halt(0);
    return std::nullopt;
  }
  const std::int64_t start = NowMs();
  for (;;) {
    const std::int64_t now = NowMs();
    const Decoded decoded = decoder_.Next(input_, now);
    if (decoded.status == Decoded::Status::Event) {
      if (auto event = ToScreen(decoded.event)) return event;
      continue;
    }
    std::int64_t wait = -1;
    if (timeoutMs >= 0) wait = std::max<std::int64_t>(0, start + timeoutMs - now);
    if (decoded.status == Decoded::Status::Pending) {
      const std::int64_t untilDeadline = std::max<std::int64_t>(0, *decoder_.Deadline() - now);
      wait = wait < 0 ? untilDeadline : std::min(wait, untilDeadline);
    }
    if (!Wait(static_cast<int>(wait)) && timeoutMs >= 0 && NowMs() - start >= timeoutMs)
      return std::nullopt;
  }
}

std::uint32_t TerminalConsole::Ticks() {
  using namespace std::chrono;
  const long double seconds =
      duration<long double>(steady_clock::now().time_since_epoch()).count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds / SecondsPerTick));
}

std::uint64_t TerminalConsole::ClockMs() {
  return static_cast<std::uint64_t>(NowMs());
}

void TerminalConsole::Delay(unsigned milliseconds) {
  timespec left{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

void TerminalConsole::ToneOn(unsigned) {
  if (open_) SendToTerminal("\a");
}

}  // namespace vedo::platform::terminal

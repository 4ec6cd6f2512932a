#include "platform/web/web_console.h"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <utility>

#include "platform/cp866.h"
#include "platform/halt.h"
#include "platform/timer.h"
#include "platform/web/web_help.h"
#include "platform/web/web_keys.h"

namespace vedo::platform::web {

namespace {

// The page's side (page/page.js) as the program calls it. The bodies are
// JavaScript, which the C++ formatter would break.
// clang-format off

EM_JS(void, PagePresent, (const std::uint8_t* cells, int column, int row, int shape), {
  VedoPage.present(HEAPU8.subarray(cells, cells + 4000), column, row, shape);
});

// Takes one queued event: 0 none, 1 a key (code and key as UTF-8, the
// modifiers in numbers[0]), 2 the mouse (buttons, column, row; the cell
// may lie off the screen).
EM_JS(int, PageTakeEvent, (char* code, int codeSize, char* key, int keySize, int* numbers), {
  const event = VedoPage.takeEvent();
  if (!event) return 0;
  if (event.kind === 'key') {
    stringToUTF8(event.code, code, codeSize);
    stringToUTF8(event.key, key, keySize);
    HEAP32[numbers >> 2] = event.modifiers;
    return 1;
  }
  HEAP32[numbers >> 2] = event.buttons;
  HEAP32[(numbers >> 2) + 1] = event.column;
  HEAP32[(numbers >> 2) + 2] = event.row;
  return 2;
});

// Both give control back to the browser until the page's promise is
// settled (they are Asyncify imports, see page.cmake). The program is
// resumed through VedoPage.resume, which lets it end there: its exit
// unwinds by an exception that is no error.
// Returns when an event is queued or after timeoutMs (negative: never).
EM_JS(void, PageWaitForEvent, (int timeoutMs), {
  Asyncify.handleSleep((wakeUp) => VedoPage.waitForEvent(timeoutMs).then(() => VedoPage.resume(wakeUp)));
});

// 1 when saved, 0 when the storage refused it.
EM_JS(int, PageSyncFiles, (), {
  return Asyncify.handleSleep((wakeUp) =>
    VedoPage.syncFiles().then((saved) => VedoPage.resume(() => wakeUp(saved ? 1 : 0))));
});

// 1 once the lock is held and what other tabs saved is loaded, 0 when
// another tab held it for waitMs.
EM_JS(int, PageLockFile, (int fd, int exclusive, int waitMs), {
  return Asyncify.handleSleep((wakeUp) =>
    VedoStorage.lock(fd, exclusive !== 0, waitMs).then((held) => VedoPage.resume(() => wakeUp(held ? 1 : 0))));
});

EM_JS(void, PageUnlockFile, (int fd), { VedoStorage.unlock(fd); });
EM_JS(void, PageSetWorkAtStake, (int atStake), { VedoLife.setWorkAtStake(atStake !== 0); });

EM_JS(void, PageLoadFiles, (), {
  Asyncify.handleSleep((wakeUp) => VedoPage.loadFiles().then(() => VedoPage.resume(wakeUp)));
});

// The text in UTF-8; kind as platform::Announcement numbers it.
EM_JS(void, PageAnnounce, (int kind, const char* text), {
  VedoPage.announce(kind, UTF8ToString(text));
});

// The exit code of Ctrl-Break, which the page shows as no error.
EM_JS(void, PageSetBreakExitCode, (int code), { VedoPage.setBreakExitCode(code); });

EM_JS(void, PageToneOn, (unsigned hertz), { VedoPage.toneOn(hertz); });
EM_JS(void, PageToneOff, (), { VedoPage.toneOff(); });

// clang-format on

// So many polls without a wait in between are a loop that waits for the
// page by polling: it is given a turn of the browser's event loop.
constexpr unsigned PollsBeforeYield = 1000;

}  // namespace

WebConsole::WebConsole(WebClock clock, std::string dataDirectory)
    : clock_(clock), dataDirectory_(std::move(dataDirectory)) {
  PageSetBreakExitCode(BreakExitCode);
}

void WebConsole::Present(const Frame& frame) {
  if (presented_ && frame.cells == shown_.cells && frame.cursorColumn == shown_.cursorColumn &&
      frame.cursorRow == shown_.cursorRow && frame.cursorShape == shown_.cursorShape)
    return;
  shown_ = frame;
  presented_ = true;
  std::array<std::uint8_t, ScreenWidth * ScreenHeight * 2> cells;
  for (std::size_t i = 0; i < frame.cells.size(); ++i) {
    cells[2 * i] = frame.cells[i].ch;
    cells[2 * i + 1] = frame.cells[i].attr;
  }
  PagePresent(cells.data(), frame.cursorColumn, frame.cursorRow,
              static_cast<int>(frame.cursorShape));
}

std::optional<InputEvent> WebConsole::TakeQueued() {
  char code[32];
  char key[32];
  int numbers[3] = {0, 0, 0};
  for (;;) {
    const int kind = PageTakeEvent(code, sizeof code, key, sizeof key, numbers);
    if (kind == 0) return std::nullopt;
    if (kind == 2) {
      const InputEvent mouse =
          MouseOnScreen(static_cast<std::uint8_t>(numbers[0]), numbers[1], numbers[2]);
      // Moves beyond the edge change nothing the program sees.
      if (mouse.buttons == lastMouse_.buttons && mouse.column == lastMouse_.column &&
          mouse.row == lastMouse_.row)
        continue;
      lastMouse_ = mouse;
      return mouse;
    }
    if (const auto word = WebKeyWord(code, key, static_cast<std::uint8_t>(numbers[0])))
      return InputEvent::Key(*word);
  }
}

std::optional<InputEvent> WebConsole::NextEvent(int timeoutMs) {
  if (auto event = TakeQueued()) return event;
  if (timeoutMs == 0) {
    if (++pollsInARow_ < PollsBeforeYield) return std::nullopt;
    timeoutMs = 1;
  }
  pollsInARow_ = 0;
  const double deadline = emscripten_get_now() + timeoutMs;
  for (;;) {
    const int left =
        timeoutMs < 0 ? -1 : static_cast<int>(std::ceil(deadline - emscripten_get_now()));
    if (timeoutMs >= 0 && left <= 0) return TakeQueued();
    PageWaitForEvent(left);
    if (auto event = TakeQueued()) return event;
  }
}

std::uint32_t WebConsole::Ticks() {
  const double ms =
      clock_ == WebClock::Page ? emscripten_get_now() : static_cast<double>(pausedMs_);
  // As the scripted console counts, so that both give the same figures.
  return TicksAfterMs(ms);
}

std::uint64_t WebConsole::ClockMs() {
  return static_cast<std::uint64_t>(clock_ == WebClock::Page ? emscripten_get_now()
                                                             : static_cast<double>(pausedMs_));
}

void WebConsole::Delay(unsigned milliseconds) {
  pausedMs_ += milliseconds;
  pollsInARow_ = 0;
  emscripten_sleep(milliseconds);
}

void WebConsole::ToneOn(unsigned hertz) {
  PageToneOn(hertz);
}

void WebConsole::ToneOff() {
  PageToneOff();
}

void WebConsole::Announce(Announcement kind, std::string_view cp866) {
  PageAnnounce(static_cast<int>(kind), Cp866ToUtf8(cp866).c_str());
}

bool WebConsole::FilesChanged() {
  return PageSyncFiles() != 0;
}

void WebConsole::RefreshSharedFiles() {
  PageLoadFiles();
}

bool WebConsole::LockAcrossCopies(int fd, bool exclusive, std::chrono::milliseconds wait) {
  return PageLockFile(fd, exclusive ? 1 : 0, static_cast<int>(wait.count())) != 0;
}

void WebConsole::UnlockAcrossCopies(int fd) {
  PageUnlockFile(fd);
}

void WebConsole::SetWorkAtStake(bool atStake) {
  PageSetWorkAtStake(atStake ? 1 : 0);
}

std::string_view WebConsole::HelpTopicVariant() const {
  return PageHelpTopicVariant;
}

}  // namespace vedo::platform::web

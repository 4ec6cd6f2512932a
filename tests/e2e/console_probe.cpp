// Drives the terminal console for the end-to-end tests along paths the
// program offers no key for: a run-time error, a crash, the keys as they
// arrive, the cursor shapes.
//
//   vedo_console_probe keys          shows each key word on row 1 until Esc
//   vedo_console_probe runerror N    blue screen; after a key, run-time error N
//   vedo_console_probe segv|abort    blue screen; after a key, crashes
//   vedo_console_probe cursor        insert cursor at column 10, row 5 until a key
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/halt.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/terminal/standard_streams.h"
#include "platform/terminal/terminal_console.h"
#include "support/keys.h"

using namespace vedo::platform;

namespace {

void ShowKeys() {
  std::string line;
  for (;;) {
    const std::uint16_t word = ReadKeyOrButton();
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X ", word);
    line += hex;
    if (line.size() > 75) line.erase(0, 5);
    PutText(line, 1, 1, 0x17);
    if (keys::IsMouseButton(word)) {
      std::snprintf(hex, sizeof hex, "%d,%d", MouseLastColumn(), MouseLastRow());
      PutText("          ", 1, 2, 0x17);
      PutText(hex, 1, 2, 0x17);
    }
    if (word == 0x011B) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  terminal::OpenMissingStandardStreams();
  const std::string_view mode = argc > 1 ? argv[1] : "";
  terminal::TerminalConsole console;
  if (std::string error; !console.Open(error)) {
    std::fprintf(stderr, "probe: %s\n", error.c_str());
    return 1;
  }
  const Pc pc{&console};
  Video().textAttr = 0x17;
  ClearScreen();
  HideCursor();

  if (mode == "keys") {
    EnableMouseEvents();
    ShowMouse();
    ShowKeys();
  } else if (mode == "cursor") {
    Video().cursorColumn = 10;
    Video().cursorRow = 5;
    SetCursorShape(CursorShape::Insert);
    ReadKeyWord();
  } else {
    ReadKeyWord();
    if (mode == "runerror") RunError(argc > 2 ? std::atoi(argv[2]) : 1);
    if (mode == "abort") std::abort();
    if (mode == "segv") {
      volatile int* nowhere = nullptr;
      *nowhere = 1;
    }
  }
  console.Shutdown();
  return 0;
}

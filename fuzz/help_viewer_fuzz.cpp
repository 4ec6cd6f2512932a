// Any bytes as a help file, browsed with any keys and mouse clicks: the
// viewer on a topic the input names, then the index in a window of its own.
// Each comes back (the script ends with enough Esc keys) and leaves the
// screen as it found it.
//
// Input: two bytes, the length of the help file (low byte first); the help
// file; the topic to show (two bytes); then events, two bytes each.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "help/file/help_window.h"
#include "help/help_viewer.h"
#include "help_reader_check.h"
#include "platform/input.h"
#include "platform/key_words.h"
#include "platform/mouse_state.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"
#include "support/fresh_windows.h"
#include "support/halt_throws.h"
#include "toolkit/pick_list.h"
#include "toolkit/pick_settings.h"
#include "toolkit/window.h"
#include "toolkit/window_show.h"

using namespace vedo;
namespace keys = platform::keys;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr help::HelpColourSet Colours = {0x71, 0x70, 0x74, 0x1F, 0x30, 0x4E, 0x2E, 0x6F};

// The keys the viewer and the pick list act on, and a few they do not.
constexpr std::array<std::uint16_t, 24> Keys = {
    keys::Up,    keys::Down,  keys::Left,  keys::Right, keys::PgUp,  keys::PgDn,
    keys::Home,  keys::End,   keys::AltF1, keys::F1,    keys::Enter, keys::Esc,
    keys::CtrlE, keys::CtrlD, keys::CtrlQ, keys::CtrlR, keys::CtrlC, keys::CtrlX,
    keys::CtrlZ, keys::Blank, keys::Tab,   keys::Del,   keys::Ins,   keys::F2};

// Every run starts from the same busy screen, so that a cell not given back
// shows.
void FillScreen() {
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column)
      platform::PutCell(column, row,
                        {static_cast<std::uint8_t>('A' + (column + row) % 26),
                         static_cast<std::uint8_t>(0x10 + row % 7)});
}

void QueueEvents(platform::ScriptedConsole& console, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const std::uint8_t kind = data[i], value = data[i + 1];
    if (kind < 0xC0) {
      console.Key(Keys[kind % Keys.size()]);
    } else {
      // A click of the left, right or both buttons anywhere on the screen.
      const std::uint8_t buttons = static_cast<std::uint8_t>(1 + kind % 3);
      console.Click(1 + value % platform::ScreenWidth, 1 + (kind * 7 + value / 3) % 25, buttons);
    }
  }
  // Enough to leave an index inside a topic, the topic and a pick list.
  for (int i = 0; i < 8; ++i) console.Key(keys::Esc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t fileSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
  const std::uint8_t* file = data + 2;
  const std::uint8_t* rest = file + fileSize;
  const std::size_t restSize = size - 2 - fileSize;
  if (restSize < 2) return 0;
  const std::uint16_t topic = static_cast<std::uint16_t>(rest[0] | rest[1] << 8);

  static platform::ScriptedConsole* console = nullptr;
  delete console;
  console = new platform::ScriptedConsole;
  console->SetMousePresent(rest[0] & 1);
  const platform::Pc pc;
  vedo::testing::ForgetWindows();
  platform::InstallConsole(console);
  const testing::HaltThrows haltThrows;
  help::HelpHandle handle;
  help::AttachHelpMouse(handle);
  if (help::OpenHelpFile(fuzz::MemoryFile(file, fileSize), "", help::HelpWindow.xLow,
                         help::HelpWindow.yLow, help::HelpWindow.yHigh, 1, Colours, handle) != 0)
    return 0;
  FillScreen();
  const platform::VideoBuffer before = platform::Video();

  QueueEvents(*console, rest + 2, restSize - 2);
  help::ShowHelpTopic(handle, topic);
  Check(platform::Video().cells == before.cells);

  QueueEvents(*console, rest + 2, restSize - 2);
  const std::uint16_t chosen = help::PickFromHelpIndex(handle, 10, 13, 9, 1).topic;
  Check(chosen <= handle.file->reader.Header.TopicCount);
  Check(platform::Video().cells == before.cells);

  help::CloseHelpFile(handle);
  return 0;
}

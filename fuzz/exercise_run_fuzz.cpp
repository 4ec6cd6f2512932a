// One whole exercise on any file, with any settings and any keys, then the
// results window: the run comes to its end (the script ends with Esc and a
// key for the results), the figures hold together and the screen is given
// back as it was.
//
// Input: settings byte, command byte, line limit byte; the rest is split in
// two halves, the exercise file and the keys typed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "exercise/exercise_files.h"
#include "exercise/exercise_run.h"
#include "platform/input.h"
#include "platform/key_words.h"
#include "platform/mouse_state.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"
#include "results/exercise_stats.h"
#include "scratch_directory.h"
#include "support/fresh_windows.h"
#include "support/halt_throws.h"
#include "toolkit/window_show.h"

using namespace vedo;
namespace keys = platform::keys;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void WriteFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
  FILE* out = std::fopen(std::string(name).c_str(), "wb");
  Check(out != nullptr);
  if (size > 0) Check(std::fwrite(data, 1, size, out) == size);
  std::fclose(out);
}

void FillScreen() {
  for (int row = 1; row <= platform::ScreenHeight; ++row)
    for (int column = 1; column <= platform::ScreenWidth; ++column)
      platform::PutCell(column, row,
                        {static_cast<std::uint8_t>('a' + (column * row) % 26),
                         static_cast<std::uint8_t>(0x17 + row % 5)});
}

// A key byte: mostly the character itself, some cursor keys and Ctrl-Break
// never (it ends the program by its own rule).
std::uint16_t KeyOf(std::uint8_t byte) {
  if (byte == 0) return keys::Left;
  if (byte == 0xFF) return keys::F1;
  return byte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // The exercise files lie in a directory of their own, removed at the end.
  fuzz::RemoveScratchDirectoryAtExit();
  const fuzz::InScratchDirectory inScratch;
  static platform::ScriptedConsole* console = nullptr;
  delete console;
  console = new platform::ScriptedConsole;
  const platform::Pc pc;
  vedo::testing::ForgetWindows();
  platform::InstallConsole(console);
  const testing::HaltThrows haltThrows;

  const std::uint8_t flags = data[0];
  app::SettingsRecord settings;
  settings.RussianText = flags & 1;
  settings.ShowWrongChars = flags & 2;
  settings.LowerCaseText = flags & 4;
  settings.ShowKeyboard = flags & 8;
  settings.ErrorBell = flags & 16;
  const exercise::RowExercise& row =
      exercise::RowExercises[data[1] % exercise::RowExercises.size()];
  settings.LinesPerExercise = static_cast<std::int16_t>(1 + data[2] % 60);
  const std::string_view name = exercise::ExerciseFileName(row.position, settings.RussianText);

  const std::uint8_t* rest = data + 3;
  const std::size_t restSize = size - 3;
  const std::size_t fileSize = restSize / 2;
  WriteFile(name, rest, fileSize);
  for (std::size_t i = fileSize; i < restSize; ++i) {
    console->Key(KeyOf(rest[i]));
    console->AdvanceMilliseconds(rest[i] % 200);
  }
  console->Key(keys::Esc);
  console->Key(keys::Enter);

  FillScreen();
  const platform::VideoBuffer before = platform::Video();
  results::ExerciseStatsRecord stats;
  exercise::RunExercise(name, row.linesSkipped, settings, stats);

  Check(platform::Video().cells == before.cells);
  Check(stats.TypedChars >= 0 && stats.ErrorCount >= 0 && stats.WordCount >= 0);
  Check(stats.ResultAvailable == (stats.TypedChars > 1));
  Check(stats.ElapsedSeconds >= 0.0F);
  if (stats.ErrorCount == 0) Check(console->BeepCount() == 0);
  return 0;
}

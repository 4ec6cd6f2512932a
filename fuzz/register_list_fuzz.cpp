// The register window on any register file: it lists whatever whole records
// the file holds without a crash and gives the screen back as it found it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/halt.h"
#include "platform/input.h"
#include "platform/mouse.h"
#include "platform/pc.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"
#include "results/list_results.h"
#include "scratch_directory.h"
#include "support/fresh_windows.h"
#include "toolkit/window.h"

namespace {

using namespace vedo::platform;
using namespace vedo::toolkit;

void Check(bool condition) {
  if (!condition) std::abort();
}

ScriptedConsole& FuzzConsole() {
  static ScriptedConsole console;
  return console;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every register file is written in a directory of the fuzzer's own.
  vedo::fuzz::RemoveScratchDirectoryAtExit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vedo::fuzz::InScratchDirectory inScratch;
  std::FILE* file = std::fopen("vedo.res", "wb");
  Check(file != nullptr);
  Check(std::fwrite(data, 1, size, file) == size);
  Check(std::fclose(file) == 0);

  const Pc pc{&FuzzConsole()};
  // A failure of the file services is no crash; it must not end the fuzzer.
  SetHaltHandler([](int) { std::abort(); });
  vedo::testing::ForgetWindows();
  for (int row = 1; row <= ScreenHeight; ++row)
    for (int column = 1; column <= ScreenWidth; ++column)
      Video().at(column, row) = Cell{static_cast<std::uint8_t>(row * 7 + column), 0x17};
  const VideoBuffer before = Video();

  FuzzConsole().Key(0x011B);  // the answer to the window's wait
  vedo::results::ListResults(/*errorBell=*/false);
  Check(Video().cells == before.cells);
  Check(FuzzConsole().Pending() == 0);
  return 0;
}

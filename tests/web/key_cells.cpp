// Runs the whole program on the scripted console with the key presses read
// from standard input, one a line as the browser reports them ("code<TAB>key
// <TAB>modifiers", modifiers as in platform/web/web_keys.h), taken into key
// words as the web console takes them; prints the cells of the frame shown
// when the program first waits for more, as a JSON array of character,
// attribute pairs (a spinner turning while it waits is caught at its first
// step, as the page catches it). The web test compares it with the page's
// cells after the same presses. Run it in a directory of its own: the
// program writes vedo.res. The help shows its topics for the page, as
// the page does.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/file_paths.h"
#include "platform/halt.h"
#include "platform/pc.h"
#include "platform/scripted_console.h"
#include "platform/web/web_help.h"
#include "platform/web/web_keys.h"
#include "shell/program.h"
#include "support/halt_throws.h"

int main() {
  using namespace vedo::platform;
  // The page's journal is its own; this copy keeps none, so as to leave the
  // user's home alone.
  ::setenv("VEDO_JOURNAL", "off", 1);
  ScriptedConsole console;
  console.SetHelpTopicVariant(std::string(web::PageHelpTopicVariant));
  for (std::string line; std::getline(std::cin, line);) {
    const auto tab = line.find('\t');
    const auto tab2 = line.find('\t', tab + 1);
    if (tab == std::string::npos || tab2 == std::string::npos) {
      std::fprintf(stderr, "key_cells: not a key press: %s\n", line.c_str());
      return 2;
    }
    const auto modifiers = static_cast<std::uint8_t>(std::stoi(line.substr(tab2 + 1)));
    // An unknown press is dropped, as the page drops it.
    if (const auto word =
            web::WebKeyWord(line.substr(0, tab), line.substr(tab + 1, tab2 - tab - 1), modifiers))
      console.Key(*word);
  }
  console.OnWait([](ScriptedConsole&) { throw ScriptExhausted(); });
  const Pc pc{&console};
  const vedo::testing::HaltThrows haltThrows;
  try {
    vedo::shell::RunProgram(vedo::platform::ProgramDirectory());
  } catch (const ScriptExhausted&) {
  } catch (const HaltRequest&) {
  }
  const Frame& frame = console.LastFrame();
  std::string out = "[";
  for (const Cell& cell : frame.cells) {
    if (out.size() > 1) out += ',';
    out += std::to_string(cell.ch) + ',' + std::to_string(cell.attr);
  }
  std::puts((out + "]").c_str());
  return 0;
}

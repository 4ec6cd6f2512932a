// The program's main menu: a bar of six entries with the exercises, the
// parameters and the results hanging from it, and the texts through which
// the parameter entries show the current settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "menu/menu_engine.h"
#include "menu/menu_tree.h"

namespace vedo::shell {

// The parameters submenu's top-left corner, and where the line count is
// edited: on the line-count entry's row (the first inside the box), to the
// right of its text. No window is current while the menu runs, so these are
// screen positions.
inline constexpr int ParametersLeft = 33;
inline constexpr int ParametersTop = 6;
inline constexpr int LineCountColumn = 60;
inline constexpr int LineCountRow = ParametersTop + 1;

// Builds the whole tree, ready for RunMenu, its toggle entries showing
// settings, which must outlive it, with as many allocations as given
// (menu::CreateMenu). nullptr only when not even the menu itself could be
// allocated; any shortage sets the tree's engine.MenuBuildFailed.
std::unique_ptr<menu::MenuTree> BuildMainMenu(const app::SettingsRecord& settings,
                                              int allocations = menu::UnlimitedAllocations);

// The text drawn for an entry: for the five toggles the setting's current
// value, padded to the parameters submenu's inner width; otherwise as given.
std::string ToggleItemText(const app::SettingsRecord& settings, std::string_view text,
                           menu::CommandCode code);
// Flips the setting of one of the five toggles; false for any other code.
bool FlipToggle(app::SettingsRecord& settings, menu::CommandCode code);

}  // namespace vedo::shell

/*
 * Builds the menu's key table at compile time: the command set becomes cursor-key bindings, those
 * become table bytes, and the bytes must pass a check before the exported table is made from them,
 * so a bad table stops the build.
 */
#include "menu/menu_keys.h"

#include "platform/command_key_builder.h"
#include "toolkit/cursor_keys.h"

namespace vedo::menu {

namespace {

using namespace platform;

// The cursor keys without paging.
constexpr toolkit::CursorCommands MenuCommands = {
    .up = MenuUp, .down = MenuDown, .pageUp = NoCommand, .pageDown = NoCommand,
    .left = MenuLeft, .right = MenuRight, .help = MenuHelp, .home = MenuHome, .end = MenuEnd,
    .quit = MenuQuit, .select = MenuSelect, .click = MenuMouseClick, .bothButtons = MenuHelp};
constexpr auto MenuBindings = toolkit::CursorKeyBindings<MenuCommands>();
constexpr auto& MenuKeyBytes = CommandKeyTableOf<MenuBindings>;
static_assert(SoundCommandKeyTable(MenuKeyBytes));

}  // namespace

const platform::CommandKeyTable MenuKeyTable{MenuKeyBytes};

}  // namespace vedo::menu

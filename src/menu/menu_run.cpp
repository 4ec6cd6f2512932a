/*
 * Runs a menu until the user chooses: RunMenu prepares cursor and mouse, Resume puts a level on
 * screen, and Run turns each key into a step until one ends the run. The open stack and the active
 * flag outlive a run, so the next RunMenu goes on at the level left open. CloseAllSubmenus clears
 * both. A failed build or exhausted memory comes out as code 0 with key 0.
 */
#include "menu/menu_run.h"

#include <new>

#include "menu/menu_actions.h"
#include "menu/menu_draw.h"
#include "menu/menu_engine.h"
#include "menu/menu_keys.h"
#include "platform/input.h"
#include "platform/key_words.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace vedo::menu {

using namespace detail;

namespace {

constexpr std::uint8_t EnterKey = platform::CharOf(platform::keys::Enter);

// For the length of a run: the text cursor hidden, and with the mouse the
// pointer shown and chords combined until release; all restored after.
class RunSettings {
 public:
  explicit RunSettings(const MenuEngine& engine) : mouse_(engine.mouseAttached) {
    platform::HideCursor();
    if (!mouse_) return;
    // Pointer state and button mode are read before they are changed, because the destructor puts
    // these very values back.
    pointerVisible_ = platform::MouseVisible();
    buttonMode_ = platform::GetMouseButtonMode();
    platform::SetMouseButtonMode(platform::MouseButtonMode::CombineUntilRelease);
    platform::ShowMouse();
  }
  ~RunSettings() {
    if (mouse_) {
      if (!pointerVisible_) platform::HideMouse();
      platform::SetMouseButtonMode(buttonMode_);
    }
  }
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  // As a member it is constructed before the constructor's body hides the cursor, and destroyed
  // after the destructor's body has put the mouse back.
  platform::SavedCursor cursor_;
  bool mouse_;
  bool pointerVisible_ = false;
  platform::MouseButtonMode buttonMode_ = platform::MouseButtonMode::Immediate;
};

// Puts the menu on screen for a run: the root opened afresh, or the level
// the user left drawn again with its selection and help line.
void Resume(MenuTree& menu) {
  if (menu.active && menu.CurrentSubmenu()) {
    Submenu& submenu = *menu.CurrentSubmenu();
    if (submenu.current) DrawEntry(menu, submenu, *submenu.current);
    return;
  }
  // Entries may remain on the stack from building; they are dropped so that the root becomes the
  // only open level.
  menu.openStack.clear();
  if (!menu.engine.MayAllocate()) return;
  menu.openStack.push_back(menu.root.get());
  menu.active = true;
  OpenSubmenu(menu, *menu.root);
}

// The command translation: arrows act along the current submenu, open the
// selected entry's submenu across it, or step along the parent.
RunEnd Translate(MenuTree& menu, std::uint8_t command) {
  const Submenu& current = *menu.CurrentSubmenu();
  const Submenu* parent = menu.ParentSubmenu();
  const bool column = current.orientation == Orientation::Vertical;
  const bool parentColumn = parent && parent->orientation == Orientation::Vertical;
  const bool parentBar = parent && parent->orientation == Orientation::Horizontal;
  const bool ownsSubmenu = current.current && current.current->submenu;

  switch (command) {
    case MenuUp:
    case MenuDown: {
      const bool forward = command == MenuDown;
      // Across a bar, an entry's own submenu comes before a step along the parent column. Left and
      // Right ask in the opposite order: in a column under a bar they step the bar even when the
      // entry has a submenu.
      if (column) {
        forward ? MoveToNext(menu) : MoveToPrevious(menu);
      } else if (ownsSubmenu) {
        OpenEntrySubmenu(menu);
      } else if (parentColumn) {
        CloseThenMove(menu, forward);
      }
      return {};
    }
    case MenuLeft:
    case MenuRight: {
      const bool forward = command == MenuRight;
      if (!column) {
        forward ? MoveToNext(menu) : MoveToPrevious(menu);
      } else if (parentBar) {
        CloseThenMove(menu, forward);
      } else if (ownsSubmenu) {
        OpenEntrySubmenu(menu);
      }
      return {};
    }
    case MenuQuit:
      return Back(menu);
    case MenuSelect:
      return OpenOrTake(menu);
    case MenuHelp:
      Help(menu);
      return {};
    case MenuHome:
      MoveToFirst(menu);
      return {};
    case MenuEnd:
      MoveToLast(menu);
      return {};
    case MenuMouseClick:
      return SelectByMouse(menu, platform::MouseLastColumn(), platform::MouseLastRow());
    default:
      return {};
  }
}

MenuChoice Run(MenuTree& menu) {
  Resume(menu);
  const MenuEngine& engine = menu.engine;
  const platform::KeyFunction readKey = engine.readKey ? engine.readKey : platform::ReadKeyWord;
  for (;;) {
    // Tested on every pass, since a step below may fail; the failed run then ends here and not
    // with that step's code.
    if (menu.engine.MenuBuildFailed) return {0, 0};
    const platform::CommandLookup lookup = platform::LookupCommand(MenuKeyTable, readKey);
    const auto character = static_cast<std::uint8_t>(lookup.lastKey & 0xFF);
    // A key word of 1C0D hex gives its character, 13; 4800 hex has none, so scan code 48 hex
    // becomes C8 hex.
    std::uint8_t endingKey =
        character ? character : static_cast<std::uint8_t>((lookup.lastKey >> 8) | 0x80);

    RunEnd end;
    // Choose keys go first: one that is also a command or a select letter takes the current entry,
    // and endingKey still names the key pressed.
    if (menu.chooseKeys.test(endingKey)) {
      end = Take(menu);
    } else if (lookup.command == MenuPlainCharacter) {
      endingKey = EnterKey;
      end = SelectByLetter(menu, character);
    } else {
      end = Translate(menu, lookup.command);
      if (lookup.command == MenuMouseClick) endingKey = EnterKey;
    }
    if (end.ended && !menu.engine.MenuBuildFailed) return {end.code, endingKey};
  }
}

}  // namespace

void ResetSelections(MenuTree& menu) {
  if (menu.engine.MenuBuildFailed) return;
  // An empty submenu gets a null current entry, which Resume and Translate both test for.
  ForEachSubmenu(menu.root.get(), [](Submenu& submenu) { submenu.current = submenu.First(); });
}

MenuChoice RunMenu(MenuTree& menu) {
  if (menu.engine.MenuBuildFailed || !menu.root) return {0, 0};
  // Stands outside the try, so cursor and mouse are restored after the catch has run as well.
  RunSettings settings(menu.engine);
  try {
    return Run(menu);
  } catch (const std::bad_alloc&) {
    menu.engine.OutOfMemory();
    return {0, 0};
  }
}

void CloseTopSubmenu(MenuTree& menu) {
  CloseInnermost(menu);
}

void CloseAllSubmenus(MenuTree& menu, bool reset) {
  while (!menu.openStack.empty()) CloseInnermost(menu);
  // With the stack empty and active false, the next run opens the root afresh.
  menu.active = false;
  if (reset) ResetSelections(menu);
}

}  // namespace vedo::menu

/*
 * Paints submenus over the text screen and takes them away again. OpenSubmenu fixes the box's
 * place, then saves and paints the help row, the box and the shadow in turn, and draws the entries
 * last. The optional saved areas in the submenu record what has been covered, so EraseSubmenu can
 * also undo an opening that stopped halfway.
 */
#include "menu/menu_draw.h"

#include <algorithm>

#include "menu/menu_engine.h"
#include "menu/menu_geometry.h"
#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "toolkit/explode.h"
#include "toolkit/shadow.h"
#include "toolkit/window_frame.h"

namespace vedo::menu::detail {

using namespace platform;
using namespace toolkit;

namespace {

// Keeps the mouse pointer off the screen while the engine writes to it.
class PointerHidden {
 public:
  // Remembers whether this guard did the hiding: a pointer that was already hidden stays so, and
  // the guard in DrawEntry leaves the one in OpenSubmenu in charge.
  explicit PointerHidden(const MenuEngine& engine)
      : hidden_(engine.mouseAttached && MouseVisible()) {
    if (hidden_) HideMouse();
  }
  ~PointerHidden() {
    if (hidden_) ShowMouse();
  }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  bool hidden_;
};

bool HasHelpRow(const Submenu& submenu) {
  return submenu.helpRow >= 1 && submenu.helpRow <= ScreenHeight;
}

void WriteHelpLine(const Submenu& submenu, const std::string& help) {
  const std::string_view text(help.data(), std::min<std::size_t>(help.size(), ScreenWidth));
  // The whole row is cleared first, so a short text leaves no tail of a longer one.
  FillRect({1, submenu.helpRow, ScreenWidth, submenu.helpRow}, Cell{' ', submenu.colours.helpRow});
  PutText(text, 1, submenu.helpRow, submenu.colours.helpRow);
  CurrentConsole().Announce(Announcement::HelpRow, text);
}

// On false, into is left as it was, and an area still empty tells EraseSubmenu that there is
// nothing to restore.
bool Save(MenuEngine& engine, std::optional<ScreenArea>& into, Rect rect) {
  if (!engine.MayAllocate()) return false;
  into = SaveArea(rect);
  return true;
}

// Changes only the attributes, so the characters under a shadow remain.
void Recolour(Rect rect, std::uint8_t attr) {
  ForEachCell(Clip(rect, ScreenRect),
              [attr](int column, int row) { Video().at(column, row).attr = attr; });
}

ExplodeStyle Animation(const Submenu& submenu) {
  return {submenu.frame, submenu.colours.frame, submenu.colours.entry, submenu.explodeDelay,
          submenu.sound};
}

bool DrawShadow(MenuEngine& engine, Submenu& submenu, Rect box) {
  const ShadowRects shadow = ShadowOf(box);
  // Held in locals until both saves succeed: if the second fails, savedShadow stays empty and no
  // cell has been recoloured.
  std::optional<ScreenArea> below, beside;
  if (!Save(engine, below, shadow.below) || !Save(engine, beside, shadow.beside)) return false;
  submenu.savedShadow = SavedShadow{std::move(*below), std::move(*beside)};
  Recolour(shadow.below, submenu.colours.shadow);
  Recolour(shadow.beside, submenu.colours.shadow);
  return true;
}

}  // namespace

void DrawEntry(const MenuTree& menu, const Submenu& submenu, const MenuEntry& entry) {
  PointerHidden hidden(menu.engine);
  const EntryPlace place = PlaceEntry(submenu, entry);
  if (place.row > ScreenHeight || place.column > ScreenWidth) return;
  std::string text = LaidOutText(submenu, entry);
  if (menu.itemText) text = menu.itemText(text, entry.code);
  // Cut after itemText, which may return a text of another length. From column 75 of 80 there is
  // room for 6 characters.
  const auto room = static_cast<std::size_t>(ScreenWidth - place.column + 1);
  if (text.size() > room) text.resize(room);

  const MenuColours& colours = submenu.colours;
  if (&entry == submenu.current) {
    PutText(text, place.column, place.row, colours.selected);
    Video().cursorColumn = place.column;
    Video().cursorRow = place.row;
    if (HasHelpRow(submenu)) WriteHelpLine(submenu, entry.help);
    return;
  }
  PutText(text, place.column, place.row, colours.entry);
  const auto select = static_cast<std::size_t>(place.selectIndex);
  // Checked against the final text, which itemText or the cut may have shortened. Index 3 in an
  // entry at column 10 recolours column 12.
  if (select >= 1 && select <= text.size()) {
    PutCell(place.column + place.selectIndex - 1, place.row,
            Cell{static_cast<std::uint8_t>(text[select - 1]), colours.selectLetter});
  }
}

bool OpenSubmenu(MenuTree& menu, Submenu& submenu) {
  PointerHidden hidden(menu.engine);
  // Comes before BoxRect, so that the areas saved and painted belong to the bounded place.
  BoundToScreen(submenu);
  const Rect box = BoxRect(submenu);

  if (HasHelpRow(submenu)) {
    if (!Save(menu.engine, submenu.savedHelpRow,
              {1, submenu.helpRow, ScreenWidth, submenu.helpRow}))
      return false;
    FillRect({1, submenu.helpRow, ScreenWidth, submenu.helpRow},
             Cell{' ', submenu.colours.helpRow});
  }
  if (!Save(menu.engine, submenu.savedBox, box)) return false;

  if (box.width() >= 1 && box.height() >= 1) {
    if (submenu.explode) ExplodeOpen(box, Animation(submenu));
    FillRect(box, Cell{' ', submenu.colours.entry});
    if (!submenu.noFrame) {
      DrawFrame(box, submenu.frame, submenu.colours.frame);
      DrawCentredHeader(box, submenu.header, box.width(), submenu.colours.header);
    }
  }
  if (submenu.shadow && !DrawShadow(menu.engine, submenu, box)) return false;

  for (const auto& entry : submenu.entries) DrawEntry(menu, submenu, *entry);
  return true;
}

// Restores in the reverse order of saving. Where the box overlaps the help row, its save holds the
// row already blanked, so the help row's own save must go back last.
void EraseSubmenu(const MenuTree& menu, Submenu& submenu) {
  PointerHidden hidden(menu.engine);
  if (submenu.savedShadow) {
    RestoreArea(submenu.savedShadow->below);
    RestoreArea(submenu.savedShadow->beside);
    submenu.savedShadow.reset();
  }
  if (submenu.savedBox) {
    const ScreenArea& beneath = *submenu.savedBox;
    // The rectangle stored with the save, not a newly computed one, so closing covers exactly the
    // cells that were saved.
    const Rect box = beneath.rect;
    if (submenu.explode && box.width() >= 1 && box.height() >= 1) {
      ExplodeClose(box, beneath, Animation(submenu));
    } else {
      RestoreArea(beneath);
    }
    submenu.savedBox.reset();
  }
  if (submenu.savedHelpRow) {
    RestoreArea(*submenu.savedHelpRow);
    submenu.savedHelpRow.reset();
  }
}

}  // namespace vedo::menu::detail

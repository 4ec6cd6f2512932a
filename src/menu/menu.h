// The pull-down menu engine: build a tree of submenus once, then let the
// user pick an entry with RunMenu as often as needed. The menu stays on
// screen between runs until the caller closes it.
#pragma once

#include "menu/command_code.h"  // the codes entries give
#include "menu/menu_build.h"    // CreateMenu, AddSubmenu, AddMenuEntry, DestroyMenu, ...
#include "menu/menu_engine.h"   // the help hook, MenuBuildFailed
#include "menu/menu_run.h"      // RunMenu, CloseTopSubmenu, CloseAllSubmenus
#include "menu/menu_tree.h"     // the tree itself

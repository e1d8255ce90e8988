// The resources of the class-model editor: its dialog templates and notebook
// pages, its menu bar and pop-up menus, its string table and its bitmap.
#pragma once
#include "resources.h"

namespace vantri {

// Every resource of the editor, in a new table.
Resources velmoraResources();

}  // namespace vantri

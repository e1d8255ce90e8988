// How the settings windows fill their lists: the loaded classes and
// subsystems by name in the one sorted order, each item carrying its handle,
// and the fixed texts of the string table.
#pragma once
#include <functional>
#include <string>

#include "item_controls.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;

// The access names of the loaded classes that `keep` accepts (all without it), sorted.
void fillWithClasses(vantri::ItemControl& list, MainWindow& mainWindow,
                     const std::function<bool(const RVMetaClass&)>& keep = {});
void fillWithSubsystems(vantri::ItemControl& list, MainWindow& mainWindow);

// The handle the selected item carries; empty when nothing is selected.
RVMetaClass chosenClass(const vantri::ItemControl& list);
RVSubsystem chosenSubsystem(const vantri::ItemControl& list);

// Selects the first item of that text; nothing when there is none. True when one was selected.
bool selectText(vantri::ItemControl& list, const std::string& text);

// The strings first..last of the string table: sorted, or appended in their order.
void addStringsSorted(vantri::ItemControl& list, int first, int last);
void addStringsInOrder(vantri::ItemControl& list, int first, int last);

}  // namespace velmora

// Making new classes in the loaded model, for the Add New Class dialog (through
// the notebook it opens) and the Create Relationship Class dialog.
#pragma once
#include <string>

#include "velmodel.hpp"

namespace velmora {

class MainWindow;

// Who holds the name a new class would take: nobody, a loaded class, or a
// class the editor has not loaded: a live object of the model that answers to
// it (its id would give that object back) or a class the version stores. A
// repository that cannot be asked counts as storing none (message 48 shown).
enum class ClassNameHolder { none, loadedClass, unloadedClass };
ClassNameHolder classNameHolder(MainWindow& mainWindow, const std::string& name);

// A new class of the name in the main window's version (a relationship class
// when asked), with the main window's component and empty passthru texts.
RVMetaClass makeClass(MainWindow& mainWindow, const std::string& name, bool relationshipClass);

// The class becomes a child of the super class and a class of the subsystem;
// the subsystem then depends on the super class's subsystem, unless that one
// is the same or already lists it among its dependants.
void placeClass(const RVMetaClass& metaClass, const RVMetaClass& superClass, const RVSubsystem& subsystem);

// Into the loaded classes and, with a box, into the class view.
void addToEditor(MainWindow& mainWindow, const RVMetaClass& metaClass);

}  // namespace velmora

// The dialogs that make classes: Add New Class, which hands name, subsystem
// and super class to a new settings notebook, and Create Relationship Class,
// which makes a relationship class between two loaded classes in one step.
#pragma once
#include <string>

#include "settings_dialog.h"
#include "template_ids.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;
class NotebookRegistry;

inline constexpr const char* kLinkBaseClass = "ADLink";

class AddClassDialog : public SettingsDialog {
public:
  // superClassName: the class to start from (with its subsystem), or "".
  AddClassDialog(vantri::Window& owner, MainWindow& mainWindow, NotebookRegistry& notebooks,
                 const std::string& superClassName);

protected:
  bool onButton(int buttonId) override;

private:
  NotebookRegistry& notebooks_;
};

class CreateRelClassDialog : public SettingsDialog {
public:
  // isSource: the class is the source of the new relationship class (else its target).
  CreateRelClassDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& thisClass, bool isSource);

protected:
  bool onButton(int buttonId) override;

private:
  void create(const std::string& name, const RVMetaClass& otherClass, int cardinality, const RVMetaClass& linkClass);
  RVMetaClass thisClass_;
  bool isSource_;
};

// The name of a new relationship of `holder` to the class named `target`:
// "p" + target + the first number from 0 up that no relationship of holder has yet.
std::string newRelationshipName(const RVMetaClass& holder, const std::string& target);

}  // namespace velmora

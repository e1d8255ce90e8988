// The General and Description pages of the class settings notebook: the
// class's name, super class, subsystem, DLL name and extent, and its description.
#pragma once
#include <string>

#include "settings_page.h"
#include "template_ids.h"

namespace velmora {

inline constexpr const char* kPartBaseClass = "RVPart";

class GeneralPage : public SettingsPage, public vantri::SelectHandler {
public:
  // Fills the controls; a part class (one that is or descends from "RVPart")
  // gets its versioned extent written at once.
  GeneralPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);

  // The extent the person picks is written at once.
  bool onSelected(vantri::ControlEvent& event) override;

  std::string className();
  // What the lists show now, and what they showed when the page was built.
  RVMetaClass chosenSuperClass();
  RVSubsystem chosenSubsystem();
  const RVMetaClass& shownSuperClass() const { return shownSuperClass_; }
  const RVSubsystem& shownSubsystem() const { return shownSubsystem_; }

private:
  void fillExtent();
  RVMetaClass shownSuperClass_;
  RVSubsystem shownSubsystem_;
};

class DescriptionPage : public SettingsPage {
public:
  DescriptionPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow);
  // Lines end in carriage return and line feed.
  std::string text();
};

}  // namespace velmora

// The base of the editor's modal dialogs here: Cancel closes without a change,
// Help shows the dialog's panel, and a refusal shows its message and puts the
// focus where the person is to mend the entry.
#pragma once
#include <string>
#include <vector>

#include "control_ids.h"
#include "handlers.h"
#include "template_window.h"

namespace velmora {

class MainWindow;

class SettingsDialog : public vantri::Dialog, public vantri::CommandHandler {
public:
  bool onCommand(vantri::CommandEvent& event) override;

protected:
  SettingsDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow);
  // Every other button; true when it was handled.
  virtual bool onButton(int buttonId) = 0;
  // The catalog message, owned by the dialog, and the focus into the control; the dialog stays open.
  void refuse(int message, int focusId, const std::vector<std::string>& inserts = {});

  MainWindow& mainWindow_;
};

}  // namespace velmora

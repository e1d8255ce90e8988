// What the window tests share: the editor's resources, a scripted driver whose
// failures fail the test, fixed text metrics, and a frame to own the dialogs.
#pragma once
#include <gtest/gtest.h>

#include "fixed_text_measurer.h"
#include "vantri.h"
#include "scripted_driver.h"
#include "ui.h"
#include "velmora_resources.h"

namespace vantri {

class UiTest : public ::testing::Test {
protected:
  UiTest() {
    driver.onFailure([](const std::string& failure) { ADD_FAILURE() << "driver: " << failure; });
    ui.setTextMeasurer(&measurer);
    ui.setDesktopSize(Size{1024, 768});
  }

  ScriptedDriver driver;
  FixedTextMeasurer measurer;
  Ui ui{velmoraResources(), driver};
  FrameWindow frame{ui, 5000};
};

// Records what a command handler hears, and consumes the ids it is told to.
class CommandLog : public CommandHandler {
public:
  explicit CommandLog(std::vector<int> consumed = {}) : consumed_(std::move(consumed)) {}
  bool onCommand(CommandEvent& event) override {
    commands.push_back(event.commandId());
    sources.push_back(event.source());
    return std::find(consumed_.begin(), consumed_.end(), event.commandId()) != consumed_.end();
  }
  bool onSystemCommand(CommandEvent& event) override {
    systemCommands.push_back(event.commandId());
    return keepOpen;
  }
  std::vector<int> commands;
  std::vector<CommandSource> sources;
  std::vector<int> systemCommands;
  bool keepOpen = false;

private:
  std::vector<int> consumed_;
};

}  // namespace vantri

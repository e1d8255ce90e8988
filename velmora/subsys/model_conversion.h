// Turning a module read from a class file into a new subsystem of the editor,
// with its classes, their members, links, description texts and boxes.
#pragma once
#include "exchange_model.h"
#include "subsystem_context.h"

namespace velmora {

// Message 80 or 64 and false when the model cannot become a subsystem: a class
// that is loaded already (unless ignoreLoaded) or named twice, or a parent that
// is neither loaded nor in the model, or a chain of parents that comes back.
bool checkModelForConversion(SubsystemContext& context, const ModuleNode& model, bool ignoreLoaded);

// The new subsystem (in the loaded list), or null when the model was refused:
// then nothing was created.
RVSubsystem* buildSubsystemFromModel(SubsystemContext& context, ModuleNode& model);

// A method's parameter text from its parameter records: "type[&] name", joined by ", ".
std::string parameterText(NodeList* params);

}  // namespace velmora

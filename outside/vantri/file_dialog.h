// The file dialog: a person picks a file to open, through the driver.
#pragma once
#include <string>

#include "driver.h"

namespace vantri {

class Window;

// The file chosen, or an empty text when the person cancelled.
std::string chooseFile(Window& owner, const FileDialogSettings& settings);

}  // namespace vantri

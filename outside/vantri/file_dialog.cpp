// The file dialog through the driver.
#include "file_dialog.h"

#include "ui.h"
#include "window.h"

namespace vantri {

std::string chooseFile(Window& owner, const FileDialogSettings& settings) {
  return owner.ui().driver().chooseFile(&owner, settings);
}

}  // namespace vantri

// The class settings notebook and the class, version, component, zoom and
// product dialogs; not in this build yet.
#include "editor_operations.h"

namespace velmora {

std::unique_ptr<EditorOperations> makeSettingsOperations(MainWindow& mainWindow) {
  return makeUnavailableOperations(mainWindow);
}

}  // namespace velmora

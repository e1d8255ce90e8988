// The subsystem, class-file, integrity and generation operations with the
// subsystem dialogs; not in this build yet.
#include "editor_operations.h"

namespace velmora {

std::unique_ptr<EditorOperations> makeSubsystemOperations(MainWindow& mainWindow) {
  return makeUnavailableOperations(mainWindow);
}

}  // namespace velmora

// What the editor does once its main window is gone.
#pragma once

namespace velmora {

// Frees the loaded objects and closes the repository, so that its database
// file holds everything stored, whole on its own.
void endEditorSession();

}  // namespace velmora

// The end of an editor session.
#include "session_end.h"

#include "ds_registrar.hpp"
#include "ds_repository.hpp"

namespace velmora {

void endEditorSession() {
  // Loaded objects hold each other through their links: the registrar frees them.
  DSRegistrar::purgeAll();
  DSRepository::close();
}

}  // namespace velmora

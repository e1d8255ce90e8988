// Finding the subsystem that holds a class.
#include "class_holder.h"

#include <memory>

#include "message_numbers.h"
#include "model_walks.h"
#include "name_policy.h"
#include "rv_exception.hpp"
#include "subsystem_repository.h"

namespace velmora {

namespace {

// The loaded subsystem whose delete log holds the class: a deletion not saved yet.
std::string subsystemDeletingClass(const MainWindow& window, const _ADObject* metaClass) {
  if (!window.loadedSubsystems) return {};
  for (RVSubsystem* subsystem : *window.loadedSubsystems) {
    // Entries are compared to the class object by identity, and the first subsystem whose log
    // holds it is returned. Empty when no subsystems are loaded.
    DSModelCollection* log = (*subsystem)->_get_deleteLog();
    for (int index = 0; log && index < log->size(); ++index)
      if (*log->at(index) == metaClass) return nameOf(*subsystem);
  }
  return {};
}

}  // namespace

// The lookups run in order and the first answer wins: the loaded class list, the registered live
// object, the repository's part listing, a pending deletion in a loaded subsystem, and last a
// retrieval of the stored part.
ClassHolder classHolder(SubsystemContext& context, const std::string& className) {
  MainWindow& window = context.window;
  const char* version = context.version().c_str();
  std::string partName = partNameOf(className);
  if (RVMetaClass* loaded = window.loadedClasses ? window.loadedClasses->findByName(className) : nullptr)
    return {false, true, nameOf(subsystemOf(*loaded))};
  if (_ADObject* live = DSRegistrar::findObj("RVMetaClass", partName.c_str(), version)) {
    RVMetaClass alive(static_cast<_RVMetaClass*>(live));
    if (RVSubsystem holder = subsystemOf(alive)) return {false, true, nameOf(holder)};
  }
  std::unique_ptr<DSModelCollection> parts;
  PartListing listed = listSubsystemParts(context, partName, kClassPartTypes, parts);
  if (listed == PartListing::failed) return {true, false, {}};
  if (listed == PartListing::none) return {};
  ADObject* part = parts->first();
  // A first part that is not a meta class still counts as held, with no subsystem name.
  if (!part || !(*part)->isKindOf(const_cast<char*>("RVMetaClass"))) return {false, true, {}};
  RVMetaClass stored(static_cast<_RVMetaClass*>(**part));
  if (RVSubsystem holder = subsystemOf(stored)) return {false, true, nameOf(holder)};
  // A class whose stored subsystem link is gone, but whose deletion is still unsaved, is held by
  // the deleting subsystem.
  if (std::string deleting = subsystemDeletingClass(window, *stored); !deleting.empty())
    return {false, true, deleting};
  // Its subsystem is in no list of the editor: its part is read, with the subsystem that holds it.
  try {
    // The view read depends on the kind: relationship classes use RVRelMetaClassView.
    stored->retrieve(stored->isKindOf(const_cast<char*>("RVRelMetaClass")) ? "RVRelMetaClassView" : "RVMetaClassView",
                     0, 1, 0, version);
  } catch (RVException* thrown) {
    // The thrown exception is owned and freed here, its text is shown, and a failure result is
    // returned.
    std::unique_ptr<RVException> exception(thrown);
    context.message(kRepositoryErrorMessage, {exception->text()});
    return {true, false, {}};
  }
  return {false, true, nameOf(subsystemOf(stored))};
}

}  // namespace velmora

// The subsystem repository operations.
#include "subsystem_repository.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <vector>

#include "class_file_integration.h"
#include "class_view.h"
#include "message_numbers.h"
#include "model_walks.h"
#include "name_policy.h"
#include "program_folder.h"
#include "rv_exception.hpp"
#include "subsystem_dialogs.h"

namespace velmora {

namespace {

// Upper bound on the joined dependant names put into the message. Longer text is cut at that
// length, even in the middle of a name.
constexpr std::size_t kDependantsTextLimit = 999;

// The wait pointer for as long as the operation runs, whatever way it ends.
class WaitPointer {
public:
  // The pointer to restore is kept in the window's savedPointer, not in this object. The
  // destructor puts it back however the scope is left, and copying is disabled so that happens
  // once.
  explicit WaitPointer(MainWindow& window) : window_(window) {
    window_.savedPointer = window_.mousePointer();
    window_.setMousePointer(window_.waitPointer);
  }
  ~WaitPointer() { window_.setMousePointer(window_.savedPointer); }
  WaitPointer(const WaitPointer&) = delete;
  WaitPointer& operator=(const WaitPointer&) = delete;

private:
  MainWindow& window_;
};

// The name in an exception text: between its first '>' and the next '<'.
std::string partNameInText(const std::string& text, const std::string& fallback) {
  std::size_t open = text.find('>');
  if (open == std::string::npos) return fallback;
  std::size_t close = text.find('<', open + 1);
  if (close == std::string::npos) return fallback;
  return text.substr(open + 1, close - open - 1);
}

// Message 65 when other subsystems depend on this one; true then.
bool refusedForDependants(SubsystemContext& context, const RVSubsystem& subsystem) {
  std::vector<RVSubsystem> dependants = dependantsOf(subsystem);
  if (dependants.empty()) return false;
  std::string names;
  // The names are joined with ", " in the order dependantsOf returns them.
  for (const RVSubsystem& dependant : dependants) {
    if (!names.empty()) names += ", ";
    names += nameOf(dependant);
  }
  if (names.size() > kDependantsTextLimit) names.resize(kDependantsTextLimit);
  context.message(kSubsystemHasDependentsMessage, {nameOf(subsystem), names});
  return true;
}

// The retrieved subsystem first, then what it depends on, level by level, each once.
std::vector<RVSubsystem> dependencyClosure(const RVSubsystem& start) {
  // A breadth-first walk in which each level's targets form the next frontier. seen, keyed by the
  // objects behind the handles, admits each subsystem once, so cycles end. Example: if A depends
  // on B and C, and B on C, the result is A, B, C, and C is not added a second time.
  std::vector<RVSubsystem> all{start};
  std::unordered_set<_ADObject*> seen{*start};
  std::vector<RVSubsystem> frontier{start};
  while (!frontier.empty()) {
    std::vector<RVSubsystem> next;
    for (const RVSubsystem& subsystem : frontier)
      for (const RVSubsystem& target : dependsOnOf(subsystem))
        if (seen.insert(*target).second) {
          next.push_back(target);
          all.push_back(target);
        }
    frontier = std::move(next);
  }
  return all;
}

void addLoadedSubsystem(SubsystemContext& context, const RVSubsystem& stored) {
  // The loaded lists must already exist; loadSubsystem calls ensureLists before this.
  MainWindow& window = context.window;
  std::string name = nameOf(stored);
  // A new handle is made from the version and the part name instead of adding the stored one. Each
  // class is treated the same way, and a relationship class gets its own handle type.
  RVSubsystem handle(context.version().c_str(), partNameOf(name).c_str(), 1);
  window.loadedSubsystems->add(&handle);
  for (const RVMetaClass& metaClass : classesOf(stored)) {
    std::string className = nameOf(metaClass);
    std::string id = partNameOf(className);
    if (isRelationshipClass(metaClass)) {
      RVRelMetaClass classHandle(context.version().c_str(), id.c_str(), 1);
      window.loadedClasses->add(&classHandle);
    } else {
      RVMetaClass classHandle(context.version().c_str(), id.c_str(), 1);
      window.loadedClasses->add(&classHandle);
    }
    // The class is found again by name in the list, and a class the list did not take is skipped.
    // The root class also becomes the class view's root.
    RVMetaClass* loaded = window.loadedClasses->findByName(className);
    if (!loaded) continue;
    if (className == kRootClassName) window.classView().setRootClass(loaded);
    window.classView().addNode(loaded);
  }
}

// Every stored subsystem of the version; none: message 46 and null.
std::unique_ptr<DSModelCollection> storedSubsystemParts(SubsystemContext& context) {
  std::unique_ptr<DSModelCollection> parts;
  // A failed listing has already shown its repository error, and it still gets the
  // no-stored-subsystems message here.
  if (listSubsystemParts(context, kAllSubsystemParts, kSubsystemPartType, parts) == PartListing::found) return parts;
  context.message(kNoStoredSubsystemsMessage, {context.version()});
  return nullptr;
}

}  // namespace

void SubsystemContext::ensureLists() {
  if (!window.loadedSubsystems) window.loadedSubsystems = std::make_unique<SubsystemList>();
  if (!window.loadedClasses) window.loadedClasses = std::make_unique<ClassList>();
}

PartListing listSubsystemParts(SubsystemContext& context, const std::string& pattern, const std::string& partType,
                               std::unique_ptr<DSModelCollection>& parts) {
  try {
    parts.reset(_RVPart::list(partType.c_str(), pattern.c_str(), context.version().c_str()));
  } catch (RVException* thrown) {
    // Repository errors arrive as thrown pointers. The unique_ptr owns each one and deletes it
    // after its text is shown.
    std::unique_ptr<RVException> exception(thrown);
    parts.reset();
    context.message(kRepositoryErrorMessage, {exception->text()});
    return PartListing::failed;
  }
  // A null collection, or one with no elements, counts as none rather than as a failure.
  return parts && parts->count() > 0 ? PartListing::found : PartListing::none;
}

RVSubsystem retrieveSubsystem(SubsystemContext& context, const std::string& accessName) {
  std::unique_ptr<DSModelCollection> parts;
  // The part-name pattern may list more than one part, so the loop keeps only the part whose
  // access name matches exactly.
  if (listSubsystemParts(context, partNameOf(accessName), kSubsystemPartType, parts) != PartListing::found) return {};
  RVSubsystem found;
  // The name is looked up exactly; only a part of exactly that name will do.
  for (ADObject* element = parts->first(); element; element = parts->next()) {
    auto* subsystem = static_cast<RVSubsystem*>(element);
    if (hasAccessName(*subsystem, accessName)) {
      found = *subsystem;
      break;
    }
  }
  // No exact match, or a failed retrieve, gives an empty handle, which callers test for.
  if (!found) return {};
  try {
    found->retrieve(kSubsystemPartType, 0, 1, 1, context.version().c_str());
  } catch (RVException* thrown) {
    std::unique_ptr<RVException> exception(thrown);
    context.message(kRepositoryErrorMessage, {exception->text()});
    return {};
  }
  return found;
}

bool storeSubsystem(SubsystemContext& context, RVSubsystem& subsystem) {
  try {
    subsystem->store(kSubsystemPartType, 0, 0, 1, nullptr, context.version().c_str());
    return true;
  } catch (RVException* thrown) {
    std::unique_ptr<RVException> exception(thrown);
    // A part changed in the repository since it was loaded gets its own message. That message
    // names the part from the exception text (or this subsystem, if the text has no name) and
    // gives the version.
    if (exception->code() == CC_RSS_PART_CHANGED)
      context.message(kSubsystemChangedSinceLoadMessage,
                      {partNameInText(exception->text(), nameOf(subsystem)), context.version()});
    else
      context.message(kRepositoryErrorMessage, {exception->text()});
    return false;
  }
}

bool holdsStoredDeletions(const RVSubsystem& subsystem) {
  // A log holds a stored deletion when it has an object whose isCreated() is false. A null log or
  // null entries count as none.
  auto holdsStored = [](DSModelCollection* log) {
    for (int i = 0; log && i < log->size(); ++i)
      if (_ADObject* gone = *log->at(i); gone && !gone->isCreated()) return true;
    return false;
  };
  if (holdsStored(subsystem->_get_deleteLog())) return true;
  for (const RVMetaClass& metaClass : classesOf(subsystem))
    if (holdsStored(metaClass->_get_deleteLog())) return true;
  return false;
}

void loadSubsystem(SubsystemContext& context) {
  MainWindow& window = context.window;
  // Held for the whole load, dialog included, and released on every return.
  WaitPointer wait(window);
  std::unique_ptr<DSModelCollection> parts = storedSubsystemParts(context);
  if (!parts) return;
  // Cleared so that an empty name after the dialog means nothing was chosen.
  window.chosenPartName.clear();
  {
    // The dialog is scoped so it is destroyed before the retrieval starts.
    StoredSubsystemsDialog dialog(window, *parts);
    dialog.showModally();
  }
  if (window.chosenPartName.empty()) return;
  RVSubsystem retrieved = retrieveSubsystem(context, window.chosenPartName);
  if (!retrieved) return;

  context.ensureLists();
  // The chosen subsystem and everything it depends on are added, skipping any already loaded by
  // name.
  for (const RVSubsystem& subsystem : dependencyClosure(retrieved))
    if (!window.loadedSubsystems->findByName(nameOf(subsystem))) addLoadedSubsystem(context, subsystem);
  window.centreScrollBoxes();
  window.classView().refresh();
}

bool removeLoadedSubsystem(SubsystemContext& context, RVSubsystem subsystem) {
  MainWindow& window = context.window;
  // Nothing is changed when other subsystems depend on this one.
  if (refusedForDependants(context, subsystem)) return false;
  // Marking a class deleted takes it out of the subsystem's classes: always take the first.
  while (RVMetaClass* first = subsystem->_getFirst_pMetaClasses()) {
    RVMetaClass metaClass = *first;
    std::string name = nameOf(metaClass);
    window.classView().removeNode(name);
    // A class that the loaded list does not remove is marked deleted directly in the subsystem's
    // delete log.
    if (!window.loadedClasses || !window.loadedClasses->removeAndMarkDeleted(name))
      metaClass->markDeleted(subsystem->_get_deleteLog(), 1);
  }
  std::string name = nameOf(subsystem);
  // Cleared before the subsystem leaves the list, so the window keeps no current subsystem that is
  // gone.
  if (window.currentSubsystem && **window.currentSubsystem == *subsystem) window.currentSubsystem = nullptr;
  if (!window.loadedSubsystems || !window.loadedSubsystems->removeAndMarkDeleted(name))
    subsystem->markDeleted(subsystem->_get_deleteLog(), 1);
  return true;
}

void deleteSubsystem(SubsystemContext& context) {
  MainWindow& window = context.window;
  std::unique_ptr<DSModelCollection> parts = storedSubsystemParts(context);
  if (!parts) return;
  window.chosenPartName.clear();
  {
    DeleteSubsystemDialog dialog(window, *parts);
    dialog.showModally();
  }
  std::string name = window.chosenPartName;
  if (name.empty()) return;

  // A loaded subsystem is removed through the editor, so its class nodes go too. One that is not
  // loaded is retrieved and marked deleted in place.
  RVSubsystem* loaded = window.loadedSubsystems ? window.loadedSubsystems->findByName(name) : nullptr;
  if (loaded) {
    RVSubsystem subsystem = *loaded;
    if (!removeLoadedSubsystem(context, subsystem)) return;
    // The store carries the deletions to the repository.
    storeSubsystem(context, subsystem);
    window.centreScrollBoxes();
    window.classView().refresh();
    return;
  }
  RVSubsystem subsystem = retrieveSubsystem(context, name);
  if (!subsystem || refusedForDependants(context, subsystem)) return;
  while (RVMetaClass* first = subsystem->_getFirst_pMetaClasses()) {
    RVMetaClass metaClass = *first;
    RVSubsystem owner = subsystemOf(metaClass);
    // Each class's deletion goes into the log of the subsystem that owns it, or into this
    // subsystem's log when it has no owner. The loop again always takes the first class.
    metaClass->markDeleted((owner ? owner : subsystem)->_get_deleteLog(), 1);
  }
  subsystem->markDeleted(subsystem->_get_deleteLog(), 1);
  storeSubsystem(context, subsystem);
}

std::string findDefaultClassFile(const SubsystemContext& context, const std::string& fileName) {
  std::error_code error;
  // A file in the working folder wins. The error_code overloads make unreadable paths count as
  // absent instead of throwing.
  if (std::filesystem::is_regular_file(fileName, error)) return fileName;
  std::vector<std::string> folders = context.tools.dataFolders;
  // With no folders configured, the program's own folder is searched. Empty entries are skipped.
  if (folders.empty()) folders.push_back(win32::programFolder());
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + fileName;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  // When the file is found nowhere, the name is returned as given, and initializeVersion reports
  // the failed integration.
  return fileName;
}

void initializeVersion(SubsystemContext& context) {
  MainWindow& window = context.window;
  // The base file is integrated before the global one. The first failure shows a message naming
  // that file and stops, with nothing stored.
  for (const char* file : {kDefaultBaseFile, kDefaultGlobalFile}) {
    if (!integrateClsFile(context, findDefaultClassFile(context, file))) {
      context.message(kBaseClassFileNotIntegratedMessage, {file});
      return;
    }
  }
  if (RVMetaClass* root = window.loadedClasses ? window.loadedClasses->findByName(kRootClassName) : nullptr)
    window.classView().setRootClass(root);
  // The base subsystem is stored too: the global classes derive from ADObject,
  // and a later load brings back their super class only when it is stored.
  const std::pair<const char*, const char*> bases[] = {{kBaseSubsystem, kDefaultBaseFile},
                                                       {kGlobalSubsystem, kDefaultGlobalFile}};
  // The base subsystem is stored before the global one. A subsystem missing from the loaded list,
  // or one that fails to store, stops the rest.
  for (const auto& [name, file] : bases) {
    RVSubsystem* subsystem = window.loadedSubsystems ? window.loadedSubsystems->findByName(name) : nullptr;
    // The message names the class file the subsystem that failed to store was read from.
    if (!subsystem || !storeSubsystem(context, *subsystem)) {
      context.message(kBaseSubsystemNotStoredMessage, {file});
      return;
    }
  }
}

}  // namespace velmora

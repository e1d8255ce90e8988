// Class-file integration.
#include "class_file_integration.h"

#include <cstring>
#include <memory>

#include "class_holder.h"
#include "class_view.h"
#include "code_names.h"
#include "exchange_records.h"
#include "file_dialog.h"
#include "integrity_check.h"
#include "message_numbers.h"
#include "model_conversion.h"
#include "model_records.h"
#include "name_policy.h"
#include "reported_reason.h"
#include "rv_exception.hpp"
#include "standard_error_capture.h"
#include "subsystem_repository.h"
#include "unplaced_items.h"

namespace velmora {

namespace {

struct ModelRelease {
  void operator()(ModuleNode* model) const { freeOwnedModule(model); }
};
using OwnedModel = std::unique_ptr<ModuleNode, ModelRelease>;

// The first name of the model that may not name a subsystem, class or DLL; empty when all may.
std::string refusedName(const ModuleNode& model) {
  if (!isAcceptableName(model.name)) return model.name;
  for (NodeList* node = model.classes ? model.classes->next : nullptr; node; node = node->next) {
    const auto* cls = static_cast<const ClassNode*>(node->data);
    if (!isAcceptableName(cls->name)) return cls->name;
    // An empty DLL name is allowed: the subsystem then gets one made from its name.
    if (hasVisibleByte(cls->dllName) && !isAcceptableName(cls->dllName)) return cls->dllName;
  }
  return {};
}

std::string chooseClassFile(MainWindow& window) {
  vantri::FileDialogSettings settings;
  settings.title = "CLS File Name Specification";
  settings.okButtonText = "Load";
  settings.fileName = "*.cls";
  return vantri::chooseFile(window, settings);
}

// Everything loaded goes to the delete logs of its parts; the editor starts from empty lists.
void dropEverythingLoaded(MainWindow& window) {
  if (window.loadedSubsystems) {
    if (window.loadedClasses) window.loadedClasses->freeAndMarkDeleted();
    window.loadedSubsystems->freeAndMarkDeleted();
  }
  window.currentSubsystem = nullptr;
  window.loadedClasses = std::make_unique<ClassList>();
  window.loadedSubsystems = std::make_unique<SubsystemList>();
  window.classView().clear();
}

// A class of the file that another subsystem holds already is refused: built
// into the new subsystem, it would take the stored class over. False when the
// file is refused or the repository could not be asked.
bool classesAreFree(SubsystemContext& context, const ModuleNode& model) {
  for (ClassNode* cls : recordsOf<ClassNode>(model.classes)) {
    ClassHolder holder = classHolder(context, cls->name);
    if (holder.failed) return false;
    if (!holder.held) continue;
    if (!holder.subsystem.empty())
      context.message(kFileClassHeldElsewhereMessage, {cls->name, holder.subsystem});
    else
      context.message(kFileClassStoredMessage, {cls->name, context.version()});
    return false;
  }
  return true;
}

// Takes back what a failed integration added: the file's classes with their
// boxes, and the new subsystem. None of it was ever stored.
void takeBack(MainWindow& window, const ModuleNode& model, const std::string& module) {
  RVSubsystem subsystem;
  if (RVSubsystem* made = window.loadedSubsystems ? window.loadedSubsystems->findByName(module) : nullptr)
    subsystem = *made;
  DSModelCollection* log = subsystem ? subsystem->_get_deleteLog() : nullptr;
  for (ClassNode* cls : recordsOf<ClassNode>(model.classes)) {
    RVMetaClass* listed = window.loadedClasses ? window.loadedClasses->findByName(cls->name) : nullptr;
    if (!listed) continue;
    RVMetaClass metaClass = *listed;
    window.classView().removeNode(cls->name);
    window.loadedClasses->removeAndMarkDeleted(cls->name);
    // A class not yet placed in the subsystem is taken out with its links all the same.
    if (!metaClass->isDeleted()) metaClass->markDeleted(log, log != nullptr);
  }
  if (!subsystem) return;
  if (window.currentSubsystem && **window.currentSubsystem == *subsystem) window.currentSubsystem = nullptr;
  window.loadedSubsystems->removeAndMarkDeleted(module);
}

}  // namespace

RVSubsystem* integrateClsFile(SubsystemContext& context, const std::string& givenName) {
  MainWindow& window = context.window;
  std::string fileName = givenName.empty() ? chooseClassFile(window) : givenName;
  if (fileName.empty()) return nullptr;

  std::string error;
  std::unique_ptr<win32::PluginLibrary> reader = context.tools.loadPlugin(kReaderPlugin, error);
  if (!reader) {
    context.message(kLibraryNotLoadedMessage, {kReaderPlugin});
    return nullptr;
  }
  auto parse = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile");
  if (!parse) {
    context.message(kReaderWithoutEntryPointMessage);
    return nullptr;
  }
  // The reader says why it refused a file, naming the line, on standard error:
  // that reason goes into the message too.
  OwnedModel model;
  std::string reason = reportedReason(win32::captureStandardError([&] { model.reset(parse(fileName.c_str())); }));
  if (!model) {
    if (!reason.empty()) context.message(kClsFileUnreadableWithReasonMessage, {fileName, reason});
    else context.message(kClsFileUnreadableMessage, {fileName});
    return nullptr;
  }
  if (std::string refused = refusedName(*model); !refused.empty()) {
    context.message(kFileNameNotValidMessage, {fileName, refused});
    return nullptr;
  }
  // A line break read into a name or type would write a line of its own into generated code.
  if (std::string problem = controlCharacterProblem(*model); !problem.empty()) {
    context.message(kClsFileNotIntegratedMessage, {fileName, problem});
    return nullptr;
  }
  // The module name is the subsystem's name in lower case, for its part name and every lookup.
  std::string module = lowerCased(model->name);
  std::memcpy(model->name, module.c_str(), module.size() + 1);

  if (window.loadedSubsystems)
    for (RVSubsystem* loaded : *window.loadedSubsystems)
      if (lowerCased((*loaded)->accessName()) == module) {
        context.message(kFileSubsystemAlreadyLoadedMessage, {module});
        return nullptr;
      }
  std::unique_ptr<DSModelCollection> parts;
  // A repository that cannot be asked refuses the file (message 48 shown):
  // a subsystem built without knowing what is stored could take stored classes over.
  PartListing listed = listSubsystemParts(context, partNameOf(module), kSubsystemPartType, parts);
  if (listed == PartListing::failed) return nullptr;
  if (listed == PartListing::found) {
    context.message(kFileSubsystemAlreadyStoredMessage, {module, context.version()});
    return nullptr;
  }

  bool isBase = module == kBaseSubsystem;
  // Checked before the base subsystem's file drops what is loaded, so that a
  // faulty file leaves the editor as it was.
  if (!isBase && !classesAreFree(context, *model)) return nullptr;
  if (!checkModelForConversion(context, *model, isBase)) return nullptr;
  if (isBase) dropEverythingLoaded(window);
  else context.ensureLists();

  RVSubsystem* subsystem = nullptr;
  try {
    subsystem = buildSubsystemFromModel(context, *model);
    if (subsystem && (*subsystem)->accessName() == kBaseSubsystem) {
      if (RVMetaClass* root = window.loadedClasses->findByName(kRootClassName)) window.classView().setRootClass(root);
    } else if (subsystem) {
      completeRelationshipClasses(context, *subsystem);
    }
    if (std::string unplaced = unplacedItems(*model); subsystem && !unplaced.empty())
      context.message(kItemsWithoutPlaceMessage, {fileName, (*subsystem)->accessName(), unplaced});
  } catch (RVException* thrown) {
    std::unique_ptr<RVException> exception(thrown);
    context.message(kRepositoryErrorMessage, {exception->text()});
    // A failed integration leaves nothing behind that a Save could store.
    if (!isBase) takeBack(window, *model, module);
    subsystem = nullptr;
  }
  return subsystem;
}

}  // namespace velmora

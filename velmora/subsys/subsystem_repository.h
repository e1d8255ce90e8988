// Moving subsystems between the repository and the editor: list, retrieve,
// store, load with everything a subsystem depends on, take out of the editor,
// delete, and fill an empty version with the two base subsystems.
#pragma once
#include <memory>
#include <string>

#include "editor_operations.h"
#include "subsystem_context.h"

namespace velmora {

// The parts go into `parts`; a failure of the repository is shown (message 48).
PartListing listSubsystemParts(SubsystemContext& context, const std::string& pattern, const std::string& partType,
                               std::unique_ptr<DSModelCollection>& parts);
// The stored subsystem of that exact name, retrieved with its classes and the
// subsystems it depends on; an empty handle when there is none or the repository failed.
RVSubsystem retrieveSubsystem(SubsystemContext& context, const std::string& accessName);
// True when stored; a failure is shown (message 81 for a part changed meanwhile, else 48).
bool storeSubsystem(SubsystemContext& context, RVSubsystem& subsystem);
// True when a store of the subsystem would delete something the repository
// holds: a delete log of the subsystem or of one of its classes holds an object
// that was stored (what was never stored leaves nothing to delete).
bool holdsStoredDeletions(const RVSubsystem& subsystem);
// The Load command.
void loadSubsystem(SubsystemContext& context);
// Takes a loaded subsystem with its classes and boxes out of the editor, into
// the delete logs; refused (message 65) while other subsystems depend on it.
bool removeLoadedSubsystem(SubsystemContext& context, RVSubsystem subsystem);
// The Delete command.
void deleteSubsystem(SubsystemContext& context);
// Initialize Version: the base subsystems from the default class files; only "qorwglo" is stored.
void initializeVersion(SubsystemContext& context);
// Where a default class file is read from: the working folder when it holds
// the file, else the first data folder that does; the bare name when none does.
std::string findDefaultClassFile(const SubsystemContext& context, const std::string& fileName);

}  // namespace velmora

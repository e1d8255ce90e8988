// A second program on the same repository, for the tests of stores by
// several processes: it retrieves, changes and stores subsystems on command.
//   retrieve-and-set-dll VERSION SUBSYSTEM DLL   one store with a new DLL name
//   rewrite-loop VERSION SUBSYSTEM               stores a new generation of the subsystem, forever
//   store-new VERSION SUBSYSTEM CLASSES          a new subsystem of that many classes
// Exit status 0, or 2 with the exception's code and text on standard error.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model_builder.hpp"

namespace {

using model_testing::text;

RVSubsystem retrieveSubsystem(const char* version, const std::string& name) {
  std::unique_ptr<DSModelCollection> parts(
      _RVPart::list("RVSubsystemClassView", model_testing::partName(name).c_str(), version));
  if (!parts) throw new RVException("helper", CC_RSS_PART_NOT_FOUND, name, version);
  RVSubsystem subsystem = *static_cast<RVSubsystem*>(parts->first());
  subsystem->retrieve("RVSubsystemClassView", 0, 1, 1, version);
  return subsystem;
}

// Generation g: every class's server code text says "gen<g>", its first
// attribute is replaced by a new last one named "a<g>".
void rewrite(RVSubsystem& subsystem, long generation) {
  std::string mark = "gen" + std::to_string(generation);
  DSModelCollection* classes = subsystem->_get_pMetaClasses();
  for (int i = 0; i < classes->size(); ++i) {
    auto* cls = static_cast<RVMetaClass*>(zalcache::farEnd(&classes->at(i), false));
    (*cls)->_set_sCppPassText(text(mark.c_str()), SET_CHANGE_FLAG);
    if (RVAttribute* first = (*cls)->_getFirst_pAttribs()) {
      RVAttribute doomed = *first;
      doomed->markDeleted((*cls)->_get_deleteLog(), 1);
    }
    model_testing::addAttribute(*cls, ("a" + std::to_string(generation)).c_str(), "long");
  }
}

int run(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "retrieve-and-set-dll" && argc == 5) {
    RVSubsystem subsystem = retrieveSubsystem(argv[2], argv[3]);
    subsystem->_set_subsystemDll(argv[4], SET_CHANGE_FLAG);
    subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, argv[2]);
    return 0;
  }
  if (command == "rewrite-loop" && argc == 4) {
    for (long generation = 1;; ++generation) {
      {
        RVSubsystem subsystem = retrieveSubsystem(argv[2], argv[3]);
        rewrite(subsystem, generation);
        subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, argv[2]);
      }
      DSRegistrar::purgeAll();
      std::printf("stored %ld\n", generation);
      std::fflush(stdout);
    }
  }
  if (command == "store-new" && argc == 5) {
    RVSubsystem subsystem = model_testing::makeSubsystem(argv[2], argv[3]);
    for (int i = 0; i < std::atoi(argv[4]); ++i) {
      RVMetaClass cls = model_testing::makeClass(argv[2], (std::string(argv[3]) + "_C" + std::to_string(i)).c_str(),
                                                 subsystem, nullptr);
      model_testing::addAttribute(cls, "a", "long");
    }
    subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, argv[2]);
    return 0;
  }
  std::fprintf(stderr, "usage: repository_helper retrieve-and-set-dll|rewrite-loop|store-new ...\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 2;
  try {
    status = run(argc, argv);
  } catch (RVException* thrown) {
    std::fprintf(stderr, "%d %s\n", thrown->code(), thrown->text());
    delete thrown;
  }
  DSRegistrar::purgeAll();
  return status;
}

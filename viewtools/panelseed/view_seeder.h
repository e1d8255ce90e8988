// Default views from the class metadata. A view shows every member of its
// class and of the class's ancestors; a relationship member nests the list of
// the object at its far end (through its link object), recursively, with one
// more alternative per subclass of the referenced class. A class whose list
// is under construction is referred to by that list instead of being built
// again; more than 99 lists under construction fail the class.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "class_metadata.h"
#include "kernel.h"
#include "view_store.h"

class ViewSeeder {
public:
  // A view larger than this fails its class instead of filling the database:
  // alternatives per subclass multiply through every level of references.
  static constexpr size_t defaultElementLimit = 200000;

  ViewSeeder(zalcore::Kernel& kernel, lumpane::ViewStore& store, std::FILE* out = stdout,
             size_t elementLimit = defaultElementLimit)
      : kernel_(kernel), store_(store), out_(out), elementLimit_(elementLimit) {}

  struct Result {
    bool partClassFound = true;  // false: "RVPart" has no metadata and nothing was done
    int failed = 0;              // classes whose view could not be built
    size_t elements = 0;         // elements created in all
  };

  // The metadata of RVPart, the root of every part class; without it, says
  // so on out, with where the metadata comes from.
  static const zalcore::ClassMetaData* findPartRoot(zalcore::Kernel& kernel, std::FILE* out);

  // The part classes whose names match the pattern: RVPart's descendants, then RVPart.
  static std::vector<const zalcore::ClassMetaData*> matchingPartClasses(const zalcore::ClassMetaData& part,
                                                                         const std::string& pattern);

  // Each matching class gets its view in a savepoint of the batch transaction,
  // so that a class that fails keeps the view it had.
  Result seedViews(const std::string& pattern, int batchSize);

private:
  struct BuildFailure {};
  class StackEntry;

  lumpane::ADViewType* findOrCreateView(const std::string& name);
  lumpane::ADViewList* buildViewList(const zalcore::ClassMetaData& cls, bool withAncestors);
  void buildReferenceElements(lumpane::ADViewList* list, const zalcore::MemberData& member);
  void buildLinkList(lumpane::ADViewList* list, const zalcore::MemberData& member);
  lumpane::ADViewList* checkClassStack(const std::string& className);
  lumpane::ADViewList* newList(const std::string& className, int32_t linkObject);
  lumpane::ADViewElem* newElem(lumpane::ADViewList* list, const std::string& name);

  zalcore::Kernel& kernel_;
  lumpane::ViewStore& store_;
  std::FILE* out_;
  size_t elementLimit_;
  lumpane::ADViewType* current_ = nullptr;
  // The lists under construction, oldest first, with their class names.
  std::vector<std::pair<lumpane::ADViewList*, std::string>> classStack_;
  size_t elementsOfClass_ = 0;
  size_t elements_ = 0;
};

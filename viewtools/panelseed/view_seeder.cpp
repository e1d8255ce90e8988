// The builders of the default views.
#include "view_seeder.h"

#include "member_flags.h"
#include "view_table_files.h"
#include "wildcard.h"

using lumpane::ADViewElem;
using lumpane::ADViewList;
using lumpane::ADViewType;
using zalcore::ADObject;
using zalcore::ClassMetaData;
using zalcore::MemberData;

// A list stays on the class stack while its construction runs, however it ends.
class ViewSeeder::StackEntry {
public:
  // Pushing in the constructor and popping in the destructor keeps classStack_ matching the
  // nesting of the builds, even when a BuildFailure unwinds several levels at once. Copying is
  // deleted so that one entry cannot be popped twice.
  StackEntry(ViewSeeder& seeder, ADViewList* list, const std::string& className) : seeder_(seeder) {
    seeder_.classStack_.emplace_back(list, className);
  }
  ~StackEntry() { seeder_.classStack_.pop_back(); }
  StackEntry(const StackEntry&) = delete;
  StackEntry& operator=(const StackEntry&) = delete;

private:
  ViewSeeder& seeder_;
};

// Each failure prints its own message to out and returns null. The caller then stops before a view
// store is made, so such a run creates no database.
const ClassMetaData* ViewSeeder::findPartRoot(zalcore::Kernel& kernel, std::FILE* out) {
  // Without any metadata that is the cause to name, not the first class missing.
  if (!kernel.hasClassMetadata()) {
    std::fprintf(out,
                 "  RV_METADATA names no body file with metadata tables: set it to the schema\n"
                 "  emitter's body files (abc.cpp), colon-separated, among them the file that holds\n"
                 "  RVPart's metadata table (the examples' qorwglo.cpp).\n");
    return nullptr;
  }
  const ClassMetaData* part = kernel.classMetaData("RVPart");
  // One cause, said once, in the words of what to do about it.
  if (!part) {
    std::fprintf(out,
                 "  RVPart, the root of every part class, is in no body file of RV_METADATA: add the\n"
                 "  file that holds its metadata table (the examples' qorwglo.cpp) to RV_METADATA.\n");
  }
  return part;
}

std::vector<const ClassMetaData*> ViewSeeder::matchingPartClasses(const ClassMetaData& part,
                                                                  const std::string& pattern) {
  // The root is added after its descendants, so RVPart is processed last. The pattern takes * and
  // ? with backslash as escape, and an empty result makes the program exit 0 before touching the
  // database.
  auto classes = part.getClassDescendants();
  classes.push_back(&part);
  std::erase_if(classes, [&pattern](const ClassMetaData* cls) {
    return !zalbase::isLike(cls->className(), pattern, '*', '?', '\\');
  });
  return classes;
}

// One update transaction spans up to batchSize classes that reached the savepoint, and each class
// builds inside a savepoint of its own. Example with batches of 2, A good, B failing, C good: A
// begins the transaction. B rolls back to its savepoint and drops inBatch back to 1. C brings
// inBatch to 2 and commits A and C together.
ViewSeeder::Result ViewSeeder::seedViews(const std::string& pattern, int batchSize) {
  Result result;
  const ClassMetaData* part = findPartRoot(kernel_, out_);
  if (!part) {
    result.partClassFound = false;
    return result;
  }
  objstore::Database& db = store_.database();
  int inBatch = 0;
  for (const ClassMetaData* cls : matchingPartClasses(*part, pattern)) {
    std::fprintf(out_, "Processing %s\n", cls->className().c_str());
    // A view the view table cannot name would make every later export fail.
    if (std::string problem = viewNameProblem(cls->className()); !problem.empty()) {
      std::fprintf(out_, "  -- errorx: %s\n", problem.c_str());
      ++result.failed;
      continue;
    }
    if (inBatch == 0) db.beginRetried(objstore::TransactionType::update);
    ++inBatch;
    db.savepoint();
    try {
      // The element limit applies per class, so the count starts over here.
      elementsOfClass_ = 0;
      current_ = findOrCreateView(cls->className());
      // The old list goes before the new one is built. If the build fails, the savepoint rollback
      // brings it back, so the class keeps its previous view.
      if (ADViewList* old = current_->_get_adViewList()) store_.deleteList(old);
      current_->_set_adUserName("KTZ");
      current_->_set_adOwningTool("Ostraval");
      ADViewList* list = buildViewList(*cls, true);
      current_->_set_adViewList(list);
      db.releaseSavepoint();
      // Only classes that were fully built count toward elements.
      elements_ += elementsOfClass_;
      if (inBatch >= batchSize) {
        db.commit();
        inBatch = 0;
        // The empty line after each committed batch appears only when batches hold more than one
        // class.
        if (batchSize > 1) std::fprintf(out_, "\n");
      }
    } catch (const BuildFailure&) {
      db.rollbackToSavepoint();
      ++result.failed;
      // If the failed class was the only one in the open transaction, the transaction is ended and
      // the next class begins a new one.
      if (--inBatch == 0) db.abort();
    }
    current_ = nullptr;
  }
  // A last batch smaller than batchSize is committed here.
  if (inBatch > 0) db.commit();
  result.elements = elements_;
  return result;
}

ADViewType* ViewSeeder::findOrCreateView(const std::string& name) {
  if (ADViewType* view = store_.findView(name)) return view;
  ADViewType* view = store_.createView();
  view->_set_adViewName(name);
  return view;
}

ADViewList* ViewSeeder::newList(const std::string& className, int32_t linkObject) {
  ADViewList* list = store_.createList(current_);
  list->_set_adClassName(className);
  list->_set_adLinkObject(linkObject);
  return list;
}

ADViewElem* ViewSeeder::newElem(ADViewList* list, const std::string& name) {
  // The count rises before the check, so with a limit of 10 the eleventh element of a class
  // throws.
  if (++elementsOfClass_ > elementLimit_) {
    std::fprintf(out_, "  -- errorx: view of more than %zu elements\n", elementLimit_);
    throw BuildFailure();
  }
  ADViewElem* elem = store_.createElem(current_);
  elem->_set_adAttribName(name);
  elem->_set_adAttribViewName(name);
  elem->_set_adAttribDerived(1);
  elem->_set_adRefViewList(list);
  return elem;
}

// With more than 99 entries already stacked, the class fails. Otherwise it returns the list of a
// class already being built further up, so a class reached again through its own references points
// at that list instead of recursing.
ADViewList* ViewSeeder::checkClassStack(const std::string& className) {
  if (classStack_.size() > 99) {
    std::fprintf(out_, "  -- errorx: class stack limit exceeded\n");
    std::fprintf(out_, "     Attempting to add: %s\n", className.c_str());
    std::fprintf(out_, "     Current classes on the stack:\n");
    for (const auto& entry : classStack_) std::fprintf(out_, "       %s\n", entry.second.c_str());
    std::fprintf(out_, "\n");
    throw BuildFailure();
  }
  for (const auto& entry : classStack_) {
    if (entry.second == className) return entry.first;
  }
  return nullptr;
}

ADViewList* ViewSeeder::buildViewList(const ClassMetaData& cls, bool withAncestors) {
  // The list stays stacked for its whole build, so references back to this class reuse it.
  ADViewList* list = newList(cls.className(), 0);
  StackEntry entry(*this, list, cls.className());
  std::vector<const ClassMetaData*> shown{&cls};
  if (withAncestors) {
    auto ancestors = cls.getClassAncestors();
    shown.insert(shown.end(), ancestors.begin(), ancestors.end());
  }
  for (const ClassMetaData* each : shown) {
    for (const MemberData& member : each->memberTable()) {
      if (member.flags & ADObject::RVINTERNAL) continue;
      // A contained member with a link class gets reference elements, any other REL member gets a
      // link list, and every other member gets one plain element.
      if ((member.flags & ADObject::CONT) && !member.linkClass.empty()) {
        buildReferenceElements(list, member);
      } else if (member.flags & ADObject::REL) {
        buildLinkList(list, member);
      } else {
        newElem(list, member.name);
      }
    }
  }
  return list;
}

// The member's type must be a known class, or the whole class fails. Its link class may be
// unknown, which only warns and gives an empty list.
void ViewSeeder::buildReferenceElements(ADViewList* list, const MemberData& member) {
  const ClassMetaData* target = kernel_.classMetaData(member.type);
  if (!target) {
    std::fprintf(out_, "  -- errorx: reference to an undefined type: %s\n", member.type.c_str());
    throw BuildFailure();
  }
  ADViewList* stacked = checkClassStack(member.type);
  // The role element names the link end that leads to the target: adTarget for a PRIM member,
  // adSource otherwise.
  const std::string role = (member.flags & ADObject::PRIM) ? "adTarget" : "adSource";
  ADViewElem* first = newElem(list, member.name);
  ADViewList* linkList = nullptr;
  if (const ClassMetaData* link = kernel_.classMetaData(member.linkClass)) {
    linkList = buildViewList(*link, true);
    // The link object's own ends are shown through the role element instead.
    for (const char* end : {"adSource", "adTarget"}) {
      const auto& elements = linkList->_get_adViewElem();
      // Scanning from the back removes the last element with each end's name, at most one per
      // name.
      for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if ((*it)->_get_adAttribName() == end) {
          store_.deleteElem(*it);
          break;
        }
      }
    }
  } else {
    std::fprintf(out_, "  -- Warning: reference to an undefined class: %s\n", member.linkClass.c_str());
    linkList = newList(member.linkClass, 0);
  }
  first->_set_adViewList(linkList);
  linkList->_set_adLinkObject(1);
  ADViewElem* roleElem = newElem(linkList, role);
  // A target already on the stack reuses its list; otherwise its full view is nested here.
  roleElem->_set_adViewList(stacked ? stacked : buildViewList(*target, true));
  // Each descendant of the target gets one more element under the same member name. That element
  // has its own link list flagged as link object, and a role element leading to the descendant's
  // list, built with the descendant's own members only.
  for (const ClassMetaData* descendant : target->getClassDescendants()) {
    ADViewElem* alternative = newElem(list, member.name);
    ADViewList* alternativeLink = newList(member.linkClass, 1);
    alternative->_set_adViewList(alternativeLink);
    ADViewElem* alternativeRole = newElem(alternativeLink, role);
    ADViewList* descendantList = checkClassStack(descendant->className());
    alternativeRole->_set_adViewList(descendantList ? descendantList : buildViewList(*descendant, false));
  }
}

void ViewSeeder::buildLinkList(ADViewList* list, const MemberData& member) {
  // Through a link object, the far class is the link class, and adSource (PRIM) or adTarget is
  // left out. Otherwise the far class is the member's type, and its far member is left out.
  bool throughLink = member.flags & ADObject::RELOBJ;
  const std::string& farClass = throughLink ? member.linkClass : member.type;
  std::string excluded = throughLink ? ((member.flags & ADObject::PRIM) ? "adSource" : "adTarget") : member.farMember;
  ADViewList* farList = nullptr;
  const ClassMetaData* far = kernel_.classMetaData(farClass);
  // An unknown far class only warns, and the member's element then points at no list. A far class
  // that is not an ADLink gets an empty list, and a link class already on the stack reuses its
  // list.
  if (!far) {
    std::fprintf(out_, "  -- Warning: reference to an undefined type: %s\n", farClass.c_str());
  } else if (!far->isA("ADLink")) {
    farList = newList(farClass, 0);
  } else if (ADViewList* stacked = checkClassStack(farClass)) {
    farList = stacked;
  } else {
    farList = newList(farClass, 1);
    StackEntry entry(*this, farList, farClass);
    std::vector<const ClassMetaData*> shown{far};
    auto ancestors = far->getClassAncestors();
    shown.insert(shown.end(), ancestors.begin(), ancestors.end());
    for (const ClassMetaData* each : shown) {
      for (const MemberData& row : each->memberTable()) {
        if ((row.flags & ADObject::RVINTERNAL) || row.name == excluded) continue;
        // Link ends and members with a link class recurse as further link lists, so a link's own
        // links nest under it.
        if (row.name == "adSource" || row.name == "adTarget" || !row.linkClass.empty()) {
          buildLinkList(farList, row);
        } else {
          newElem(farList, row.name);
        }
      }
    }
  }
  newElem(list, member.name)->_set_adViewList(farList);
}

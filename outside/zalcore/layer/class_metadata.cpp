// Class hierarchy walks over the registered metadata. Every walk keeps a
// visited set, so a parent cycle in bad metadata cannot loop.
#include "class_metadata.h"

#include <unordered_set>

namespace zalcore {

// ADObject has an empty parent and so is a root, and ADLink sits under it. These are the two
// built-in classes that loadedCount subtracts.
MetadataRegistry::MetadataRegistry() {
  ClassMetaData object;
  object.name_ = "ADObject";
  add(std::move(object));
  ClassMetaData link;
  link.name_ = "ADLink";
  link.parent_ = "ADObject";
  add(std::move(link));
}

void MetadataRegistry::add(ClassMetaData meta) {
  // operator[] makes an empty slot for a new name. A filled slot keeps the first metadata, and the
  // new one is dropped.
  auto& slot = classes_[meta.name_];
  if (slot) return;
  slot = std::make_unique<ClassMetaData>(std::move(meta));
  // Each class points back at its registry for its walks; copying the registry is deleted.
  slot->registry_ = this;
  order_.push_back(slot.get());
  // Any new class clears the child lists, so the next descendant walk rebuilds them.
  linked_ = false;
}

const ClassMetaData* MetadataRegistry::classMetaData(std::string_view name) const {
  auto found = classes_.find(std::string(name));
  return found == classes_.end() ? nullptr : found->second.get();
}

void MetadataRegistry::linkChildren() const {
  if (linked_) return;
  for (ClassMetaData* meta : order_) meta->children_.clear();
  for (ClassMetaData* meta : order_) {
    // A class that names itself as its parent is skipped, and so is a parent without metadata.
    // Children are kept in registration order, because order_ is walked.
    if (meta->parent_.empty() || meta->parent_ == meta->name_) continue;
    if (auto parent = classes_.find(meta->parent_); parent != classes_.end()) parent->second->children_.push_back(meta);
  }
  linked_ = true;
}

std::vector<const ClassMetaData*> ClassMetaData::getClassAncestors() const {
  std::vector<const ClassMetaData*> ancestors;
  std::unordered_set<const ClassMetaData*> seen{this};
  // Seeding seen with this class stops a cycle that leads back to it. The walk also ends at the
  // first parent that has no metadata.
  for (const ClassMetaData* meta = registry_->classMetaData(parent_); meta && seen.insert(meta).second;
       meta = registry_->classMetaData(meta->parent_)) {
    ancestors.push_back(meta);
  }
  return ancestors;
}

std::vector<const ClassMetaData*> ClassMetaData::getClassDescendants() const {
  registry_->linkChildren();
  std::vector<const ClassMetaData*> descendants;
  std::unordered_set<const ClassMetaData*> seen{this};
  // The children are pushed in reverse, so the first child pops first. For A with children B and
  // C, where B has child D, the walk gives B, D, C.
  std::vector<const ClassMetaData*> pending(children_.rbegin(), children_.rend());
  while (!pending.empty()) {
    const ClassMetaData* meta = pending.back();
    pending.pop_back();
    if (!seen.insert(meta).second) continue;
    descendants.push_back(meta);
    pending.insert(pending.end(), meta->children_.rbegin(), meta->children_.rend());
  }
  return descendants;
}

bool ClassMetaData::isA(std::string_view name) const {
  if (name_ == name) return true;
  // The walk compares by parent name and looks up metadata only to go higher. An unregistered
  // parent still matches by its name, but the walk ends there.
  std::unordered_set<std::string_view> seen{name_};
  std::string_view parent = parent_;
  while (!parent.empty() && seen.insert(parent).second) {
    if (parent == name) return true;
    const ClassMetaData* meta = registry_->classMetaData(parent);
    if (!meta) return false;
    parent = meta->parent_;
  }
  return false;
}

}  // namespace zalcore

// Class metadata: per class its name, parent, member table, ancestors and
// descendants. The kernel's own classes ADObject and ADLink are built in; the
// server classes come from the metadata tables of the body files.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zalcore {

struct MemberData {
  std::string name;
  std::string type;       // the referenced class for a reference
  std::string linkClass;  // empty for plain members
  std::string farMember;  // the member at the other end of a relationship
  uint32_t flags = 0;
};

class MetadataRegistry;

class ClassMetaData {
public:
  const std::string& className() const { return name_; }
  const std::string& parentName() const { return parent_; }  // empty for a root class
  const std::optional<std::string>& versionClassName() const { return versionClass_; }
  const std::vector<MemberData>& memberTable() const { return members_; }

  // Parent first, up to the root; stops at a parent without metadata.
  std::vector<const ClassMetaData*> getClassAncestors() const;
  // Every class below this one, depth first, each before its own subclasses,
  // siblings in the order they were registered. A new collection per call.
  std::vector<const ClassMetaData*> getClassDescendants() const;
  // True when this class or an ancestor has that name (a parent without
  // metadata still counts by its name).
  bool isA(std::string_view name) const;

private:
  friend class MetadataRegistry;
  const MetadataRegistry* registry_ = nullptr;
  std::string name_;
  std::string parent_;
  std::optional<std::string> versionClass_;
  std::vector<MemberData> members_;
  std::vector<const ClassMetaData*> children_;
};

class MetadataError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class MetadataRegistry {
public:
  // Holds ADObject and ADLink.
  MetadataRegistry();
  MetadataRegistry(const MetadataRegistry&) = delete;
  MetadataRegistry& operator=(const MetadataRegistry&) = delete;

  // Adds every class whose metadata tables the body text holds. Throws
  // MetadataError naming file and line on a malformed table. A class already
  // known keeps its first metadata; the name goes to `duplicates`.
  void addBodyText(std::string_view text, const std::string& fileName, std::vector<std::string>* duplicates = nullptr);
  // The same for a file; an unreadable file is a MetadataError.
  void addBodyFile(const std::string& path, std::vector<std::string>* duplicates = nullptr);
  void add(ClassMetaData meta);

  const ClassMetaData* classMetaData(std::string_view name) const;
  // Classes read from body files (the built-in ones not counted).
  size_t loadedCount() const { return order_.size() - 2; }

private:
  friend class ClassMetaData;
  void linkChildren() const;

  std::unordered_map<std::string, std::unique_ptr<ClassMetaData>> classes_;
  std::vector<ClassMetaData*> order_;
  mutable bool linked_ = false;
};

}  // namespace zalcore

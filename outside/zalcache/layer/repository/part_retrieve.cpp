// Retrieving a part: its objects and links, the parts it depends on, and the
// far ends of links that lead out of them, in a single read transaction.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ds_registrar.hpp"
#include "rv_part_type.hpp"
#include "../zalcache_internal.hpp"
#include "materialize.hpp"
#include "object_codec.hpp"
#include "repository.hpp"
#include "repository_errors.hpp"

namespace zalcache {

namespace {

struct ObjectRow {
  std::string id, className, part, data;  // part: only for the far ends; a part's own rows are its
  long long revision = -1;  // of the object's part row, -1 when it is no part root
};

struct LinkRow {
  std::string id, className, source, target, data;
  long long sourcePos, targetPos;
  ADObject handle;
};

struct PartRead {
  std::string id;
  long long revision;
  std::vector<ObjectRow> objects;
};

// The role of a class that leads to the parts a retrieve loads along:
// its link class, and whether the part root is the links' source.
struct DependsRole {
  std::string linkClass;
  bool rootIsSource = true;
};

bool findDependsRole(const char* className, const char* role, DependsRole& out) {
  for (const ClassStruct* row = DSRegistrar::findClass(className); row; row = DSRegistrar::findClass(row->baseName))
    for (const ADAttributeEntry* entry = row->attributeTable; entry && entry->name; ++entry)
      if (entry->isRole() && std::strcmp(entry->name, role) == 0) {
        out.linkClass = entry->linkClass;
        out.rootIsSource = (entry->flags & RM_PRIM) != 0;
        return true;
      }
  return false;
}

class Retrieval {
public:
  Retrieval(_RVPart* part, const DSPartType* type, const std::string& version)
      : part_(part), type_(type), version_(version) {}

  void read() {
    Database& db = Database::instance();
    Transaction reading(db, Transaction::Read);
    findRoot(db);
    for (const std::string& id : partsToLoad(db)) parts_.push_back(readPart(db, id));
    readFarEnds(db);
    reading.commit();
  }

  void apply() {
    LoadingScope loading;
    discardPendingDeletions();
    for (PartRead& read : parts_)
      for (ObjectRow& row : read.objects) makeLive(row, read.revision, read.id);
    size_t ofParts = kept_.size();
    for (ObjectRow& row : farEnds_) makeLive(row, row.revision, row.part);
    attachLinks();
    for (size_t i = 0; i < ofParts; ++i) ZalcacheAccess::state(*kept_[i]).linksComplete = true;
  }

private:
  void findRoot(Database& db) {
    std::string id = ZalcacheAccess::id(part_);
    Query own = db.query("SELECT container FROM rv_parts WHERE id = ?1");
    own.bind(1, id);
    if (!own.step())
      throw new RVException("zalcache_", CC_RSS_PART_NOT_FOUND, part_->_get_adName(), version_);
    rootId_ = own.isNull(0) ? id : own.text(0);
    Query root = db.query("SELECT type FROM rv_parts WHERE id = ?1");
    root.bind(1, rootId_);
    if (root.step()) rootType_ = DSPartType::find(root.text(0).c_str());
    if (!rootType_) rootType_ = type_;
  }

  // The root part first, then every part its depends-on role reaches, each once.
  std::vector<std::string> partsToLoad(Database& db) {
    std::vector<std::string> ids{rootId_};
    DependsRole depends;
    if (!rootType_->dependsRole || !findDependsRole(rootType_->rootClass, rootType_->dependsRole, depends)) return ids;
    Query reached = db.query(
        depends.rootIsSource
            ? "WITH RECURSIVE reach(id) AS (SELECT ?1 UNION SELECT l.tgt FROM rv_links l JOIN reach r ON l.src = r.id"
              " WHERE l.class = ?2) SELECT r.id FROM reach r JOIN rv_parts p ON p.id = r.id AND p.container IS NULL"
            : "WITH RECURSIVE reach(id) AS (SELECT ?1 UNION SELECT l.src FROM rv_links l JOIN reach r ON l.tgt = r.id"
              " WHERE l.class = ?2) SELECT r.id FROM reach r JOIN rv_parts p ON p.id = r.id AND p.container IS NULL");
    reached.bind(1, rootId_).bind(2, depends.linkClass);
    while (reached.step())
      if (std::string id = reached.text(0); id != rootId_) ids.push_back(id);
    return ids;
  }

  PartRead readPart(Database& db, const std::string& id) {
    PartRead read{id, 0, {}};
    {
      Query revision = db.query("SELECT revision FROM rv_parts WHERE id = ?1");
      revision.bind(1, id);
      if (revision.step()) read.revision = revision.integer(0);
    }
    {
      Query objects = db.query("SELECT id, class, data FROM rv_objects WHERE part = ?1");
      objects.bind(1, id);
      while (objects.step())
        read.objects.push_back({objects.text(0), objects.text(1), {}, blobText(objects.blob(2), objects.bytes(2))});
    }
    // The links at the part's objects: those whose source is in the part, then
    // those whose target is in it and whose source is not, so that none comes twice.
    for (const char* sql :
         {"SELECT l.id, l.class, l.src, l.tgt, l.src_pos, l.tgt_pos, l.data FROM rv_objects o"
          " JOIN rv_links l ON l.src = o.id WHERE o.part = ?1",
          "SELECT l.id, l.class, l.src, l.tgt, l.src_pos, l.tgt_pos, l.data FROM rv_objects o"
          " JOIN rv_links l ON l.tgt = o.id LEFT JOIN rv_objects s ON s.id = l.src"
          " WHERE o.part = ?1 AND (s.part IS NULL OR s.part <> ?1)"}) {
      Query links = db.query(sql);
      links.bind(1, id);
      while (links.step())
        links_.push_back({links.text(0), links.text(1), links.text(2), links.text(3),
                          blobText(links.blob(6), links.bytes(6)), links.integer(4), links.integer(5), {}});
    }
    return read;
  }

  // Ends of the loaded links that lie in parts not loaded: made live without their links.
  void readFarEnds(Database& db) {
    std::unordered_set<std::string_view> loaded;
    std::unordered_set<std::string> wanted;
    for (const PartRead& read : parts_) {
      loaded.reserve(loaded.size() + read.objects.size());
      for (const ObjectRow& row : read.objects) loaded.insert(row.id);
    }
    for (const LinkRow& link : links_)
      for (const std::string* end : {&link.source, &link.target})
        if (!loaded.count(*end) && !liveById(*end)) wanted.insert(*end);
    for (const std::string& id : wanted) {
      Query row = db.query(
          "SELECT o.class, o.part, o.data, p.revision FROM rv_objects o LEFT JOIN rv_parts p ON p.id = o.id"
          " AND p.container IS NULL WHERE o.id = ?1");
      row.bind(1, id);
      if (row.step())
        farEnds_.push_back({id, row.text(0), row.text(1), blobText(row.blob(2), row.bytes(2)),
                            row.isNull(3) ? -1 : row.integer(3)});
    }
  }

  _ADObject* liveById(const std::string& id) {
    return findLiveById(id, version_.c_str());
  }

  // A retrieve starts the part over: what was marked deleted in it and not stored is forgotten.
  void discardPendingDeletions() {
    std::vector<ADObject> owners;
    forEachLive([&](_ADObject* obj) {
      if (obj->isNamedObject() &&
          (ZalcacheAccess::id(obj) == rootId_ || ZalcacheAccess::state(obj).storedPart == rootId_))
        owners.emplace_back(obj);
    });
    for (ADObject& owner : owners) ZalcacheAccess::deleteLog(static_cast<_RVPart*>(*owner)).clear();
  }

  void makeLive(const ObjectRow& row, long long revision, const std::string& part) {
    Materialized live = materialize(row.id, row.className, version_, row.data, part);
    if (!live.handle) return;
    _ADObject* obj = *live.handle;
    if (obj->isNamedObject() && revision >= 0 && (live.made || obj->getChangeFlag(nullptr) == QORONONE))
      ZalcacheAccess::revision(static_cast<_RVPart*>(obj)) = revision;
    kept_.push_back(std::move(live.handle));
  }

  void attachLinks() {
    std::vector<LinkRow*> fresh;
    for (LinkRow& row : links_) {
      if (liveById(row.id)) continue;
      _ADObject* source = liveById(row.source);
      _ADObject* target = liveById(row.target);
      if (!source || !target) continue;  // an end that is gone or not stored yet
      std::unique_ptr<ADObject> made(DSRegistrar::createObject(row.className.c_str(), version_.c_str(), row.id.c_str()));
      if (!made || !**made || !(*made)->isRelationshipObject()) continue;
      auto* link = static_cast<_ADLink*>(**made);
      decodeValues(link, row.data.data(), static_cast<int>(row.data.size()));
      link->clearChangeBits();
      ZalcacheAccess::end(link, true) = ADObject(source);
      ZalcacheAccess::end(link, false) = ADObject(target);
      ZalcacheAccess::position(link, true) = row.sourcePos;
      ZalcacheAccess::position(link, false) = row.targetPos;
      ZalcacheAccess::positionOf(link, true) = ZalcacheAccess::state(source).serial;
      ZalcacheAccess::positionOf(link, false) = ZalcacheAccess::state(target).serial;
      row.handle = std::move(*made);
      fresh.push_back(&row);
    }
    // By position at each end in turn; the keys are sorted apart from the rows, which are large.
    std::vector<std::pair<long long, size_t>> order(fresh.size());
    for (bool sourceEnd : {true, false}) {
      for (size_t i = 0; i < fresh.size(); ++i) order[i] = {sourceEnd ? fresh[i]->sourcePos : fresh[i]->targetPos, i};
      std::sort(order.begin(), order.end());
      for (const auto& [position, i] : order) insertByPosition(fresh[i]->handle, sourceEnd);
    }
  }

  // Puts the link into its end's role collection among the stored links by
  // position, before the links made since the collection was loaded.
  static void insertByPosition(ADObject& handle, bool sourceEnd) {
    auto* link = static_cast<_ADLink*>(*handle);
    _ADObject* end = *ZalcacheAccess::end(link, sourceEnd);
    DSModelCollection* links =
        roleCollection(end, sourceEnd ? link->_get_sourceAttribute() : link->_get_targetAttribute());
    if (!links) return;
    std::uint64_t serial = ZalcacheAccess::state(end).serial;
    long long pos = ZalcacheAccess::position(link, sourceEnd);
    auto positioned = [&](int i, long long& at) {
      auto* other = static_cast<_ADLink*>(*links->at(i));
      if (ZalcacheAccess::positionOf(other, sourceEnd) != serial) return false;
      at = ZalcacheAccess::position(other, sourceEnd);
      return true;
    };
    int stored = links->size();
    long long at = 0;
    while (stored > 0 && !positioned(stored - 1, at)) --stored;
    int low = 0, high = stored;
    while (low < high) {
      int middle = (low + high) / 2;
      positioned(middle, at);
      if (at <= pos)
        low = middle + 1;
      else
        high = middle;
    }
    links->insertAt(low, handle);
  }

  _RVPart* part_;
  const DSPartType* type_;
  std::string version_;
  std::string rootId_;
  const DSPartType* rootType_ = nullptr;
  std::vector<PartRead> parts_;
  std::vector<ObjectRow> farEnds_;
  std::vector<LinkRow> links_;
  std::vector<ADObject> kept_;
};

}  // namespace

void retrievePart(_RVPart* part, const char* partType, const char* version) {
  std::string name = part && part->_get_adName() ? part->_get_adName() : "";
  std::string versionText = version ? version : "";
  const DSPartType* type = DSPartType::find(partType);
  if (!part || !type || !part->isKindOf(const_cast<char*>(type->rootClass)))
    throw new RVException("zalcache_", CC_RSS_BAD_PART_TYPE, name, partType ? partType : "");
  if (versionText != part->getRepositoryKey()->getVersionString())
    throw new RVException("zalcache_", CC_RSS_WRONG_VERSION, name, part->getRepositoryKey()->getVersionString(),
                          versionText);
  ADObject keep(part);
  Retrieval retrieval(part, type, versionText);
  guarded(name, versionText, [&] { retrieval.read(); });
  retrieval.apply();
}

}  // namespace zalcache

// Storing a part in one write transaction: the check that nobody changed it
// since it was read, its deletions (with what they contain), then every new
// or changed object, part name and link of it. Memory changes only after the commit.
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "ds_registrar.hpp"
#include "rv_part_type.hpp"
#include "../zalcache_internal.hpp"
#include "object_codec.hpp"
#include "repository.hpp"
#include "repository_errors.hpp"

namespace zalcache {

namespace {

const char* textOr(const char* text) { return text ? text : ""; }

// The positions of the elements in the order their objects were made, which
// is the order of the ids the layer gave them: rows written so fill the
// tables' pages one after the other instead of coming back to pages written out already.
template <class Element, class ObjectOf>
std::vector<size_t> inMakingOrder(const std::vector<Element>& elements, ObjectOf objectOf) {
  std::vector<std::pair<std::uint64_t, size_t>> order(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) order[i] = {ZalcacheAccess::state(objectOf(elements[i])).serial, i};
  std::sort(order.begin(), order.end());
  std::vector<size_t> positions;
  positions.reserve(order.size());
  for (const auto& [serial, i] : order) positions.push_back(i);
  return positions;
}

// A link of the part, with the positions the store gives it at its ends (0: none).
struct LinkToStore {
  _ADLink* link;
  long long position[2] = {0, 0};  // source, target
  bool write = false;
};

// A role collection with links that have no stored position at that end yet, or whose order changed.
struct CollectionToPlace {
  _ADObject* owner;
  DSModelCollection* links;
  bool ownerIsSource;
};

class Store {
public:
  Store(_RVPart* root, const DSPartType* type, const std::string& version)
      : root_(root), type_(type), version_(version), rootId_(ZalcacheAccess::id(root)), mark_(newWalkMark()) {}

  void collect() {
    if (!root_->isDeleted()) {
      addPart(root_, type_);
      addMembers();
      addFarCollections();
    }
    collectDeletions();
  }

  void write() {
    Database& db = Database::instance();
    Transaction writing(db, Transaction::Write);
    vid_ = db.versionId(version_, true);
    checkUnchanged(db);
    deleteRows(db);
    if (!root_->isDeleted()) {
      writeParts(db);
      writeObjects(db);
      for (const CollectionToPlace& place : collections_) placeCollection(db, place);
      writeLinks(db);
    }
    writing.commit();
  }

  // Only now does memory follow: marks, change bits, logs, positions, revision.
  void settle() {
    std::vector<ADObject> held(logOwners_.begin(), logOwners_.end());
    for (_ADObject* obj : objects_) {
      obj->clearChangeBits();
      ZalcacheAccess::state(obj).storedPart = rootId_;
    }
    for (LinkToStore& entry : links_) {
      if (entry.write) entry.link->clearChangeBits();
      for (bool sourceEnd : {true, false})
        if (long long position = entry.position[sourceEnd ? 0 : 1]) {
          ZalcacheAccess::position(entry.link, sourceEnd) = position;
          ZalcacheAccess::positionOf(entry.link, sourceEnd) =
              ZalcacheAccess::state(*ZalcacheAccess::end(entry.link, sourceEnd)).serial;
        }
    }
    for (const CollectionToPlace& place : collections_) place.links->clearReordered();
    ZalcacheAccess::revision(root_) = root_->isDeleted() ? 0 : newRevision_;
    for (ADObject& owner : held) ZalcacheAccess::deleteLog(static_cast<_RVPart*>(*owner)).clear();
  }

private:
  bool seen(_ADObject* obj) const { return ZalcacheAccess::state(obj).walkMark == mark_; }
  void see(_ADObject* obj, int index) {
    ZalcacheAccess::state(obj).walkMark = mark_;
    ZalcacheAccess::state(obj).walkIndex = index;
  }
  static bool placedAt(_ADLink* link, bool sourceEnd, _ADObject* end) {
    return ZalcacheAccess::positionOf(link, sourceEnd) == ZalcacheAccess::state(end).serial;
  }

  // The extent: the root, its member parts, what each contains, and every link at any of them.
  void addPart(_RVPart* part, const DSPartType* type) {
    parts_.push_back({part, type});
    logOwners_.push_back(ADObject(part));
    addContained(part);
  }

  void addMembers() {
    DSModelCollection* members = type_->memberRole ? roleCollection(root_, type_->memberRole) : nullptr;
    for (int i = 0; members && i < members->size(); ++i) {
      auto* link = static_cast<_ADLink*>(*members->at(i));
      ADObject* far = *link->getSource() == root_ ? link->getTarget() : link->getSource();
      auto* member = **far && (*far)->isNamedObject() ? static_cast<_RVPart*>(**far) : nullptr;
      const DSPartType* memberType = member ? DSPartType::forMember(member) : nullptr;
      if (member && memberType && !member->isDeleted() && !seen(member)) addPart(member, memberType);
    }
  }

  void addContained(_ADObject* top) {
    std::vector<_ADObject*> pending{top};
    see(top, static_cast<int>(objects_.size()));
    objects_.push_back(top);
    while (!pending.empty()) {
      _ADObject* obj = pending.back();
      pending.pop_back();
      for (const RoleRow& role : layoutOf(obj).roles) {
        DSModelCollection* links = collectionOf(obj, role);
        if (!links) continue;
        bool toPlace = links->reordered();
        for (int i = 0; i < links->size(); ++i) {
          auto* link = static_cast<_ADLink*>(*links->at(i));
          if (link->isDeleted()) continue;
          if (!seen(link)) {
            see(link, static_cast<int>(links_.size()));
            links_.push_back({link});
          }
          toPlace = toPlace || !placedAt(link, role.objectIsSource, obj);
          bool controls = role.objectIsSource ? link->sourceIsControlling() : link->targetIsControlling();
          _ADObject* far = **(role.objectIsSource ? link->getTarget() : link->getSource());
          if (controls && far && !far->isDeleted() && !seen(far)) {
            see(far, static_cast<int>(objects_.size()));
            objects_.push_back(far);
            pending.push_back(far);
          }
        }
        if (toPlace) collections_.push_back({obj, links, role.objectIsSource});
      }
    }
  }

  // The collections at the far ends of the part's links (other parts' objects) where a link is new.
  void addFarCollections() {
    std::unordered_set<DSModelCollection*> added;
    for (const LinkToStore& entry : links_)
      for (bool sourceEnd : {true, false}) {
        _ADObject* end = *ZalcacheAccess::end(entry.link, sourceEnd);
        if (!end || seen(end) || placedAt(entry.link, sourceEnd, end)) continue;
        const char* role = sourceEnd ? entry.link->_get_sourceAttribute() : entry.link->_get_targetAttribute();
        DSModelCollection* links = roleCollection(end, role);
        if (links && added.insert(links).second) collections_.push_back({end, links, sourceEnd});
      }
  }

  // The delete logs of the part's named objects, and of the deleted named objects found in them.
  void collectDeletions() {
    if (root_->isDeleted()) logOwners_.push_back(ADObject(root_));
    std::unordered_set<_ADObject*> logged;
    for (size_t i = 0; i < logOwners_.size(); ++i) {
      DSModelCollection& log = ZalcacheAccess::deleteLog(static_cast<_RVPart*>(*logOwners_[i]));
      for (int j = 0; j < log.size(); ++j) {
        _ADObject* gone = *log.at(j);
        if (!gone || !logged.insert(gone).second) continue;
        if (gone->isNamedObject() && gone != root_) logOwners_.push_back(ADObject(gone));
        // Never stored, or stored again as a live object since: nothing to delete.
        if (gone->isCreated()) continue;
        const std::string& id = ZalcacheAccess::id(gone);
        if (_ADObject* live = DSRegistrar::findAnyObj(id.c_str(), version_.c_str()); live && live != gone) continue;
        doomed_.push_back(id);
      }
    }
  }

  void checkUnchanged(Database& db) {
    Query row = db.query("SELECT revision, container FROM rv_parts WHERE id = ?1");
    row.bind(1, rootId_);
    long long known = ZalcacheAccess::revision(root_);
    if (row.step()) {
      if (!row.isNull(1))
        throw new RVException("zalcache_", CC_RSS_BAD_PART_TYPE, textOr(root_->_get_adName()), type_->partType);
      if (row.integer(0) != known) conflict(textOr(root_->_get_adName()), "it was changed in the repository since it was read");
      newRevision_ = row.integer(0) + 1;
    } else {
      if (known != 0) conflict(textOr(root_->_get_adName()), "it was deleted from the repository since it was read");
      newRevision_ = 1;
    }
  }

  [[noreturn]] void conflict(const char* name, const std::string& why) {
    throw new RVException("zalcache_", CC_RSS_PART_CHANGED, name, version_, why);
  }

  void deleteRows(Database& db) {
    db.exec("CREATE TEMP TABLE IF NOT EXISTS rv_doomed(id TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID");
    db.exec("DELETE FROM temp.rv_doomed");
    {
      Query doom = db.query("INSERT OR IGNORE INTO temp.rv_doomed(id) VALUES(?1)");
      for (const std::string& id : doomed_) {
        doom.bindStatic(1, id.c_str()).run();
        doom.reset();
      }
      if (root_->isDeleted()) doom.bind(1, rootId_).run();
    }
    if (root_->isDeleted())
      db.query("INSERT OR IGNORE INTO temp.rv_doomed(id) SELECT id FROM rv_objects WHERE part = ?1").bind(1, rootId_).run();
    if (doomed_.empty() && !root_->isDeleted()) return;
    // What a deleted object contains goes with it, also where it was never loaded.
    db.exec(
        "INSERT OR IGNORE INTO temp.rv_doomed(id) WITH RECURSIVE contained(id) AS (SELECT id FROM temp.rv_doomed"
        " UNION SELECT l.tgt FROM rv_links l JOIN contained c ON l.src = c.id WHERE l.controls = 1"
        " UNION SELECT l.src FROM rv_links l JOIN contained c ON l.tgt = c.id WHERE l.controls = 2)"
        " SELECT id FROM contained");
    db.exec("DELETE FROM rv_links WHERE id IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_links WHERE src IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_links WHERE tgt IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_objects WHERE id IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_parts WHERE id IN (SELECT id FROM temp.rv_doomed)");
  }

  bool needsWrite(_ADObject* obj) {
    return obj->getChangeFlag(nullptr) != QORONONE || ZalcacheAccess::state(obj).storedPart != rootId_;
  }

  // Part names are unique per version and name group: the index refuses a taken one.
  void writeParts(Database& db) {
    Query upsert = db.query(
        "INSERT INTO rv_parts(id, vid, type, name_group, name, container, revision) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT(id) DO UPDATE SET vid = excluded.vid, type = excluded.type, name_group = excluded.name_group,"
        " name = excluded.name, container = excluded.container, revision = excluded.revision");
    for (auto& [part, type] : parts_) {
      bool isRoot = part == root_;
      if (!isRoot && !needsWrite(part)) continue;
      const char* name = textOr(part->_get_adName());
      upsert.bindStatic(1, ZalcacheAccess::id(part).c_str())
          .bind(2, vid_)
          .bindStatic(3, type->partType)
          .bindStatic(4, type->nameGroup)
          .bindStatic(5, name)
          .bind(6, isRoot ? nullptr : rootId_.c_str())
          .bind(7, isRoot ? newRevision_ : 0LL);
      try {
        upsert.run();
      } catch (const DatabaseError& error) {
        if (error.code != SQLITE_CONSTRAINT_UNIQUE) throw;
        conflict(name, "another part of that name is in the repository");
      }
      upsert.reset();
    }
  }

  void writeObjects(Database& db) {
    // New objects have ids of their own that no row holds yet.
    Query insert = db.query("INSERT INTO rv_objects(id, vid, class, part, data) VALUES(?1, ?2, ?3, ?4, ?5)");
    Query upsert = db.query(
        "INSERT INTO rv_objects(id, vid, class, part, data) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(id) DO UPDATE"
        " SET vid = excluded.vid, class = excluded.class, part = excluded.part, data = excluded.data");
    std::string values;
    for (size_t i : inMakingOrder(objects_, [](_ADObject* obj) { return obj; })) {
      _ADObject* obj = objects_[i];
      if (!needsWrite(obj)) continue;
      Query& row = obj->isCreated() ? insert : upsert;
      encodeValues(obj, values);
      row.bindStatic(1, ZalcacheAccess::id(obj).c_str())
          .bind(2, vid_)
          .bindStatic(3, obj->whoAmI())
          .bindStatic(4, rootId_.c_str())
          .bindStaticBlob(5, values)
          .run();
      row.reset();
    }
  }

  // Positions for the links that are new at an end: after the last stored
  // position of that end's collection, in the collection's order. A
  // collection whose order was changed otherwise is numbered anew.
  void placeCollection(Database& db, const CollectionToPlace& place) {
    bool sourceEnd = place.ownerIsSource;
    DSModelCollection* links = place.links;
    bool renumber = links->reordered();
    long long last = 0;
    bool newSeen = false;
    for (int i = 0; i < links->size() && !renumber; ++i) {
      auto* link = static_cast<_ADLink*>(*links->at(i));
      if (!placedAt(link, sourceEnd, place.owner))
        newSeen = true;
      else if (newSeen)
        renumber = true;  // a stored link after a new one: the order changed
      else
        last = std::max(last, ZalcacheAccess::position(link, sourceEnd));
    }
    if (renumber) last = 0;
    // Where the end's links are not all in memory, the stored ones count too.
    if (!ZalcacheAccess::state(place.owner).linksComplete) {
      Query stored = db.query(sourceEnd ? "SELECT max(src_pos) FROM rv_links WHERE src = ?1"
                                        : "SELECT max(tgt_pos) FROM rv_links WHERE tgt = ?1");
      stored.bind(1, ZalcacheAccess::id(place.owner));
      if (stored.step() && !stored.isNull(0)) last = std::max(last, stored.integer(0));
    }
    for (int i = 0; i < links->size(); ++i) {
      auto* link = static_cast<_ADLink*>(*links->at(i));
      // Links of other parts at a far end are placed when their own part is stored.
      if (!seen(link) || (!renumber && placedAt(link, sourceEnd, place.owner))) continue;
      LinkToStore& entry = links_[static_cast<size_t>(ZalcacheAccess::state(link).walkIndex)];
      entry.position[sourceEnd ? 0 : 1] = ++last;
      entry.write = true;
    }
  }

  void writeLinks(Database& db) {
    Query insert = db.query(
        "INSERT INTO rv_links(id, vid, class, src, tgt, src_pos, tgt_pos, controls, data)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    Query upsert = db.query(
        "INSERT INTO rv_links(id, vid, class, src, tgt, src_pos, tgt_pos, controls, data)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT(id) DO UPDATE SET vid = excluded.vid,"
        " class = excluded.class, src = excluded.src, tgt = excluded.tgt, src_pos = excluded.src_pos,"
        " tgt_pos = excluded.tgt_pos, controls = excluded.controls, data = excluded.data");
    std::string values;
    for (size_t i : inMakingOrder(links_, [](const LinkToStore& entry) { return entry.link; })) {
      LinkToStore& entry = links_[i];
      _ADLink* link = entry.link;
      entry.write = entry.write || link->getChangeFlag(nullptr) != QORONONE;
      _ADObject* source = *ZalcacheAccess::end(link, true);
      _ADObject* target = *ZalcacheAccess::end(link, false);
      if (!entry.write || !source || !target) continue;  // a link without both ends is not kept
      long long sourcePos = entry.position[0] ? entry.position[0] : ZalcacheAccess::position(link, true);
      long long targetPos = entry.position[1] ? entry.position[1] : ZalcacheAccess::position(link, false);
      long long controls = link->sourceIsControlling() ? 1 : link->targetIsControlling() ? 2 : 0;
      encodeValues(link, values);
      Query& row = link->isCreated() ? insert : upsert;
      row.bindStatic(1, ZalcacheAccess::id(link).c_str())
          .bind(2, vid_)
          .bindStatic(3, link->whoAmI())
          .bindStatic(4, ZalcacheAccess::id(source).c_str())
          .bindStatic(5, ZalcacheAccess::id(target).c_str())
          .bind(6, sourcePos)
          .bind(7, targetPos)
          .bind(8, controls)
          .bindStaticBlob(9, values)
          .run();
      row.reset();
    }
  }

  _RVPart* root_;
  const DSPartType* type_;
  std::string version_;
  std::string rootId_;
  std::uint64_t mark_;
  long long vid_ = 0;
  long long newRevision_ = 0;
  std::vector<std::pair<_RVPart*, const DSPartType*>> parts_;
  std::vector<_ADObject*> objects_;
  std::vector<LinkToStore> links_;
  std::vector<CollectionToPlace> collections_;
  std::vector<ADObject> logOwners_;
  std::vector<std::string> doomed_;
};

}  // namespace

void storePart(_RVPart* root, const char* partType, const char* version) {
  std::string name = root && root->_get_adName() ? root->_get_adName() : "";
  std::string versionText = version ? version : "";
  const DSPartType* type = DSPartType::find(partType);
  if (!root || !type || !root->isKindOf(const_cast<char*>(type->rootClass)))
    throw new RVException("zalcache_", CC_RSS_BAD_PART_TYPE, name, partType ? partType : "");
  if (versionText != root->getRepositoryKey()->getVersionString())
    throw new RVException("zalcache_", CC_RSS_WRONG_VERSION, name, root->getRepositoryKey()->getVersionString(),
                          versionText);
  ADObject keep(root);
  Store store(root, type, versionText);
  store.collect();
  guarded(name, versionText, [&] { store.write(); });
  store.settle();
}

}  // namespace zalcache

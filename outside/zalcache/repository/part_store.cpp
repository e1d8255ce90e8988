// Storing a part in one write transaction: the check that nobody changed it
// since it was read, its deletions (with what they contain), then every new
// or changed object, part name and link of it. Memory changes only after the commit.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "../ds_registrar.hpp"
#include "../rv_part_type.hpp"
#include "../zalcache_internal.hpp"
#include "object_codec.hpp"
#include "repository.hpp"
#include "repository_errors.hpp"

namespace zalcache {

namespace {

// Turns a null name into "" so an exception insert always gets text.
const char* textOr(const char* text) { return text ? text : ""; }

// A position to give a link at one end once the store has committed.
struct NewPosition {
  // The link whose end gets the new position; the two fields below say which end and which number.
  _ADLink* link;
  bool sourceEnd;
  long long position;
  // The end object's serial when the position was given; a position counts as stored at an end
  // only while this equals that object's current serial (see placeLinks).
  std::uint64_t serial;
};

// Used by storePart in the order collect, write, settle: collect gathers the extent and the ids to
// delete, write changes only the database, and settle changes only memory.
class Store {
public:
  Store(_RVPart* root, const DSPartType* type, const std::string& version)
      : root_(root), type_(type), version_(version), rootId_(ZalcacheAccess::id(root)) {}

  // A deleted root contributes no parts or objects, only deletions; collectDeletions runs after
  // addPart so the root and member parts are already in logOwners_.
  void collect() {
    if (!root_->isDeleted()) {
      addPart(root_, type_);
      addMembers();
    }
    collectDeletions();
  }

  // The order matters: the conflict check throws before any row changes, deletions run before the
  // upserts, and placeLinks must come before writeLinks because it fills positions_ and
  // linksToWrite_. Commit is the last step, so a throw from any earlier step never reaches it.
  void write() {
    Database& db = Database::instance();
    Transaction writing(db, Transaction::Write);
    vid_ = db.versionId(version_, true);
    checkUnchanged(db);
    deleteRows(db);
    if (!root_->isDeleted()) {
      writeParts(db);
      writeObjects(db);
      placeLinks(db);
      writeLinks(db);
    }
    writing.commit();
  }

  // Only now does memory follow: marks, change bits, logs, positions, revision.
  void settle() {
    std::vector<ADObject> held(logOwners_.begin(), logOwners_.end());
    for (_ADObject* obj : objects_) {
      obj->clearChangeBits();
      // needsWrite compares this, so an object that was last stored under another part is written
      // again next time even without change bits.
      ZalcacheAccess::state(obj).storedPart = rootId_;
    }
    for (_ADLink* link : linksToWrite_) link->clearChangeBits();
    for (const NewPosition& placed : positions_) {
      // Position and serial are set together, so the link counts as placed at that end from now
      // on.
      ZalcacheAccess::position(placed.link, placed.sourceEnd) = placed.position;
      ZalcacheAccess::positionOf(placed.link, placed.sourceEnd) = placed.serial;
    }
    for (DSModelCollection* links : placedCollections_) links->clearReordered();
    // A deleted root goes back to 0, which checkUnchanged reads as never stored.
    ZalcacheAccess::revision(root_) = root_->isDeleted() ? 0 : newRevision_;
    for (ADObject& owner : held) ZalcacheAccess::deleteLog(static_cast<_RVPart*>(*owner)).clear();
  }

private:
  // The extent: the root, its member parts, what each contains, and every link at any of them.
  void addPart(_RVPart* part, const DSPartType* type) {
    // Each part is also a delete-log owner, and its contained objects join the extent at once.
    parts_.push_back({part, type});
    logOwners_.push_back(ADObject(part));
    addContained(part);
  }

  void addMembers() {
    // Only the root's member role is walked, so members of members are not added here. The far end
    // of each member link becomes a part of the extent only when it has a member type, is not
    // deleted and is not in the extent yet.
    DSModelCollection* members = type_->memberRole ? roleCollection(root_, type_->memberRole) : nullptr;
    for (int i = 0; members && i < members->size(); ++i) {
      auto* link = dynamic_cast<_ADLink*>(*members->at(i));
      if (!link) continue;
      ADObject* far = *link->getSource() == root_ ? link->getTarget() : link->getSource();
      auto* member = dynamic_cast<_RVPart*>(**far);
      const DSPartType* memberType = member ? DSPartType::forMember(member) : nullptr;
      if (member && memberType && !member->isDeleted() && !inExtent_.count(member)) addPart(member, memberType);
    }
  }

  // Depth-first walk using a stack. Every non-deleted link at a visited object goes into links_
  // once, even when it leads out of the extent. The far end is followed only when the visited
  // object's end controls the link. For example, part P controls L1 to A, and A has L2 to B where
  // neither end controls: L1 and L2 are collected, A joins, B does not. inExtent_ ends cycles.
  void addContained(_ADObject* top) {
    std::vector<_ADObject*> pending{top};
    inExtent_.insert(top);
    objects_.push_back(top);
    while (!pending.empty()) {
      _ADObject* obj = pending.back();
      pending.pop_back();
      for (const RoleRow& role : layoutOf(obj).roles) {
        DSModelCollection* links = collectionOf(obj, role);
        for (int i = 0; links && i < links->size(); ++i) {
          auto* link = dynamic_cast<_ADLink*>(*links->at(i));
          if (!link || link->isDeleted()) continue;
          if (linkSet_.insert(link).second) links_.push_back(link);
          bool objIsSource = *link->getSource() == obj;
          bool controls = objIsSource ? link->sourceIsControlling() : link->targetIsControlling();
          // The far end can be null, which the check below allows for.
          _ADObject* far = **(objIsSource ? link->getTarget() : link->getSource());
          if (controls && far && !far->isDeleted() && inExtent_.insert(far).second) {
            objects_.push_back(far);
            pending.push_back(far);
          }
        }
      }
    }
  }

  // The delete logs of the part's named objects, and of the deleted named objects found in them.
  void collectDeletions() {
    // A deleted root still has its own delete log walked.
    if (root_->isDeleted()) logOwners_.push_back(ADObject(root_));
    std::unordered_set<_ADObject*> seen;
    // Indexed loop because logOwners_ grows inside it: a deleted part found in a log gets its own
    // log walked later in the same loop.
    for (size_t i = 0; i < logOwners_.size(); ++i) {
      DSModelCollection& log = ZalcacheAccess::deleteLog(static_cast<_RVPart*>(*logOwners_[i]));
      for (int j = 0; j < log.size(); ++j) {
        _ADObject* gone = *log.at(j);
        if (!gone || !seen.insert(gone).second) continue;
        if (auto* part = dynamic_cast<_RVPart*>(gone); part && gone != root_) logOwners_.push_back(ADObject(part));
        // Never stored, or stored again as a live object since: nothing to delete.
        if (gone->isCreated()) continue;
        const std::string& id = ZalcacheAccess::id(gone);
        // The id now belongs to another live object in this version, so its rows must stay.
        if (_ADObject* live = DSRegistrar::findAnyObj(id.c_str(), version_.c_str()); live && live != gone) continue;
        doomed_.push_back(id);
      }
    }
  }

  // Optimistic check: a part read at revision 3 whose row still says 3 is stored as 4, while a row
  // at 5 is a conflict. With no row, only a part never stored (known 0) may go on, as revision 1.
  void checkUnchanged(Database& db) {
    Query row = db.query("SELECT revision, container FROM rv_parts WHERE id = ?1");
    row.bind(1, rootId_);
    long long known = ZalcacheAccess::revision(root_);
    if (row.step()) {
      // A row with a container is a member part of another part, so it cannot be stored as a root.
      if (!row.isNull(1)) throw new RVException("zalcache_", CC_RSS_BAD_PART_TYPE, textOr(root_->_get_adName()), type_->partType);
      if (row.integer(0) != known) conflict("it was changed in the repository since it was read");
      newRevision_ = row.integer(0) + 1;
    } else {
      if (known != 0) conflict("it was deleted from the repository since it was read");
      newRevision_ = 1;
    }
  }

  [[noreturn]] void conflict(const std::string& why) {
    throw new RVException("zalcache_", CC_RSS_PART_CHANGED, textOr(root_->_get_adName()), version_, why);
  }

  void deleteRows(Database& db) {
    // The temp table lives on with the connection, so it is emptied before each use; INSERT OR
    // IGNORE drops duplicate ids.
    db.exec("CREATE TEMP TABLE IF NOT EXISTS rv_doomed(id TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID");
    db.exec("DELETE FROM temp.rv_doomed");
    for (const std::string& id : doomed_) db.query("INSERT OR IGNORE INTO temp.rv_doomed(id) VALUES(?1)").bind(1, id).run();
    if (root_->isDeleted()) {
      // A deleted root takes every row stored under it, plus its own.
      db.query("INSERT OR IGNORE INTO temp.rv_doomed(id) SELECT id FROM rv_objects WHERE part = ?1").bind(1, rootId_).run();
      db.query("INSERT OR IGNORE INTO temp.rv_doomed(id) VALUES(?1)").bind(1, rootId_).run();
    }
    // Nothing to delete, so the closure and the deletes below are skipped.
    if (doomed_.empty() && !root_->isDeleted()) return;
    // What a deleted object contains goes with it, also where it was never loaded.
    db.exec(
        "INSERT OR IGNORE INTO temp.rv_doomed(id) WITH RECURSIVE contained(id) AS (SELECT id FROM temp.rv_doomed"
        " UNION SELECT l.tgt FROM rv_links l JOIN contained c ON l.src = c.id WHERE l.controls = 1"
        " UNION SELECT l.src FROM rv_links l JOIN contained c ON l.tgt = c.id WHERE l.controls = 2)"
        " SELECT id FROM contained");
    // Removes links that are doomed themselves and links with either end doomed; the links go
    // first, then objects, then part rows.
    db.exec("DELETE FROM rv_links WHERE id IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_links WHERE src IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_links WHERE tgt IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_objects WHERE id IN (SELECT id FROM temp.rv_doomed)");
    db.exec("DELETE FROM rv_parts WHERE id IN (SELECT id FROM temp.rv_doomed)");
  }

  // True for changed objects and for objects that settle did not last record as stored under this
  // root.
  bool needsWrite(_ADObject* obj) {
    return obj->getChangeFlag(nullptr) != QORONONE || ZalcacheAccess::state(obj).storedPart != rootId_;
  }

  void writeParts(Database& db) {
    for (auto& [part, type] : parts_) {
      bool isRoot = part == root_;
      // The root row is always written because its revision must advance; a member part is written
      // only when it needs it.
      if (!isRoot && !needsWrite(part)) continue;
      const char* name = textOr(part->_get_adName());
      {
        // Names are unique per version and name group; the part's own row is excluded so a rename
        // onto its own name passes. This throws 2352 before any upsert of that part.
        Query taken = db.query("SELECT 1 FROM rv_parts WHERE vid = ?1 AND name_group = ?2 AND name = ?3 AND id <> ?4");
        taken.bind(1, vid_).bind(2, type->nameGroup).bind(3, name).bind(4, ZalcacheAccess::id(part));
        if (taken.step())
          throw new RVException("zalcache_", CC_RSS_PART_CHANGED, name, version_,
                                "another part of that name is in the repository");
      }
      db.query(
            "INSERT INTO rv_parts(id, vid, type, name_group, name, container, revision) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
            " ON CONFLICT(id) DO UPDATE SET vid = excluded.vid, type = excluded.type, name_group = excluded.name_group,"
            " name = excluded.name, container = excluded.container, revision = excluded.revision")
          .bind(1, ZalcacheAccess::id(part))
          .bind(2, vid_)
          .bind(3, type->partType)
          .bind(4, type->nameGroup)
          .bind(5, name)
          .bind(6, isRoot ? nullptr : rootId_.c_str())
          .bind(7, isRoot ? newRevision_ : 0LL)
          .run();
    }
  }

  // Every object, member parts included, is stored with the root as its part.
  void writeObjects(Database& db) {
    for (_ADObject* obj : objects_) {
      if (!needsWrite(obj)) continue;
      db.query(
            "INSERT INTO rv_objects(id, vid, class, part, data) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(id) DO UPDATE"
            " SET vid = excluded.vid, class = excluded.class, part = excluded.part, data = excluded.data")
          .bind(1, ZalcacheAccess::id(obj))
          .bind(2, vid_)
          .bind(3, obj->whoAmI())
          .bind(4, rootId_)
          .bindBlob(5, encodeValues(obj))
          .run();
    }
  }

  // Positions for the links that are new at an end: after the last stored
  // position of that end's collection, in the collection's order. A
  // collection whose order was changed otherwise is numbered anew.
  void placeLinks(Database& db) {
    std::unordered_set<DSModelCollection*> done;
    for (_ADLink* link : links_)
      for (bool sourceEnd : {true, false}) {
        _ADObject* end = *ZalcacheAccess::end(link, sourceEnd);
        if (!end) continue;
        const char* role = sourceEnd ? link->_get_sourceAttribute() : link->_get_targetAttribute();
        DSModelCollection* links = roleCollection(end, role);
        // The link has no valid position yet at this end (see NewPosition::serial).
        bool unplaced = ZalcacheAccess::positionOf(link, sourceEnd) != ZalcacheAccess::state(end).serial;
        // done makes sure each collection is numbered at most once per store, however many of its
        // links ask for it.
        if (links && (unplaced || links->reordered()) && done.insert(links).second)
          placeCollection(db, end, links, sourceEnd);
      }
  }

  void placeCollection(Database& db, _ADObject* end, DSModelCollection* links, bool sourceEnd) {
    std::uint64_t serial = ZalcacheAccess::state(end).serial;
    bool renumber = links->reordered();
    long long last = 0;
    bool unplacedSeen = false;
    // Example: [x at 1, y at 2, z new] gives last 2, so z gets 3. [x at 1, z new, y at 2] has a
    // stored link after a new one, so every link is renumbered: x 1, z 2, y 3.
    for (int i = 0; i < links->size() && !renumber; ++i) {
      auto* link = dynamic_cast<_ADLink*>(*links->at(i));
      if (!link) continue;
      if (ZalcacheAccess::positionOf(link, sourceEnd) != serial)
        unplacedSeen = true;
      else if (unplacedSeen)
        renumber = true;  // a stored link after a new one: the order changed
      else
        last = std::max(last, ZalcacheAccess::position(link, sourceEnd));
    }
    if (renumber) last = 0;
    // Where the end's links are not all in memory, the stored ones count too.
    if (!ZalcacheAccess::state(end).linksComplete) {
      Query stored = db.query(sourceEnd ? "SELECT max(src_pos) FROM rv_links WHERE src = ?1"
                                        : "SELECT max(tgt_pos) FROM rv_links WHERE tgt = ?1");
      stored.bind(1, ZalcacheAccess::id(end));
      // Example: memory holds x at 1, but the database also has w at 7 for this end, so a new link
      // gets 8. After a renumber this also makes the numbers start above every stored position.
      if (stored.step() && !stored.isNull(0)) last = std::max(last, stored.integer(0));
    }
    for (int i = 0; i < links->size(); ++i) {
      auto* link = dynamic_cast<_ADLink*>(*links->at(i));
      if (!link || (!renumber && ZalcacheAccess::positionOf(link, sourceEnd) == serial)) continue;
      // Positions start at 1 and only go up, so a position of 0 never comes from here.
      positions_.push_back({link, sourceEnd, ++last, serial});
      linksToWrite_.insert(link);
    }
    placedCollections_.push_back(links);
  }

  void writeLinks(Database& db) {
    for (_ADLink* link : links_)
      if (link->getChangeFlag(nullptr) != QORONONE) linksToWrite_.insert(link);
    std::unordered_map<_ADLink*, std::pair<long long, long long>> placed;
    for (const NewPosition& p : positions_) (p.sourceEnd ? placed[p.link].first : placed[p.link].second) = p.position;
    for (_ADLink* link : links_) {
      if (!linksToWrite_.count(link)) continue;
      _ADObject* source = *ZalcacheAccess::end(link, true);
      _ADObject* target = *ZalcacheAccess::end(link, false);
      if (!source || !target) continue;  // a link without both ends is not kept
      auto found = placed.find(link);
      // A 0 in the map means this end was not given a new position (placed positions are at least
      // 1), so the link keeps its current position.
      long long sourcePos = found != placed.end() && found->second.first ? found->second.first : ZalcacheAccess::position(link, true);
      long long targetPos = found != placed.end() && found->second.second ? found->second.second : ZalcacheAccess::position(link, false);
      // The same 1/2/0 encoding drives the recursive closure in deleteRows.
      int controls = link->sourceIsControlling() ? 1 : link->targetIsControlling() ? 2 : 0;
      std::string values = encodeValues(link);
      db.query(
            "INSERT INTO rv_links(id, vid, class, src, tgt, src_pos, tgt_pos, controls, data)"
            " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT(id) DO UPDATE SET vid = excluded.vid,"
            " class = excluded.class, src = excluded.src, tgt = excluded.tgt, src_pos = excluded.src_pos,"
            " tgt_pos = excluded.tgt_pos, controls = excluded.controls, data = excluded.data")
          .bind(1, ZalcacheAccess::id(link))
          .bind(2, vid_)
          .bind(3, link->whoAmI())
          .bind(4, ZalcacheAccess::id(source))
          .bind(5, ZalcacheAccess::id(target))
          .bind(6, sourcePos)
          .bind(7, targetPos)
          .bind(8, static_cast<long long>(controls))
          .bindBlob(9, values)
          .run();
    }
  }

  _RVPart* root_;
  const DSPartType* type_;
  std::string version_;
  std::string rootId_;
  // Set in write, from the version text.
  long long vid_ = 0;
  // Set by checkUnchanged, then used by writeParts and settle.
  long long newRevision_ = 0;
  std::vector<std::pair<_RVPart*, const DSPartType*>> parts_;
  std::vector<_ADObject*> objects_;
  std::unordered_set<_ADObject*> inExtent_;
  std::vector<_ADLink*> links_;
  std::unordered_set<_ADLink*> linkSet_;
  // The parts whose delete logs are read in collect and cleared in settle.
  std::vector<ADObject> logOwners_;
  std::vector<std::string> doomed_;
  std::vector<NewPosition> positions_;
  // Filled by placeCollection and writeLinks; settle clears their change bits.
  std::unordered_set<_ADLink*> linksToWrite_;
  std::vector<DSModelCollection*> placedCollections_;
};

}  // namespace

void storePart(_RVPart* root, const char* partType, const char* version) {
  // Computed before the checks so that the exception inserts have a name even when the root is
  // null.
  std::string name = root && root->_get_adName() ? root->_get_adName() : "";
  std::string versionText = version ? version : "";
  const DSPartType* type = DSPartType::find(partType);
  if (!root || !type || !root->isKindOf(const_cast<char*>(type->rootClass)))
    throw new RVException("zalcache_", CC_RSS_BAD_PART_TYPE, name, partType ? partType : "");
  // The version asked for must equal the root's own version, else 2363.
  if (versionText != root->getRepositoryKey()->getVersionString())
    throw new RVException("zalcache_", CC_RSS_WRONG_VERSION, name, root->getRepositoryKey()->getVersionString(),
                          versionText);
  // Holds a handle on the root for the whole store.
  ADObject keep(root);
  Store store(root, type, versionText);
  store.collect();
  guarded(name, versionText, [&] { store.write(); });
  store.settle();
}

}  // namespace zalcache

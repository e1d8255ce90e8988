// The registrar: live objects by id and by part name, registered model
// libraries, ids, and the purge that breaks handle cycles.
#include "ds_registrar.hpp"

#include <pthread.h>
#include <sys/random.h>
#include <ctime>
#include <unistd.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "id_index.hpp"
#include "zalcache_internal.hpp"

namespace {

struct Registry {
  std::unordered_set<std::string> versions;  // never shrinks: objects point at their version's text
  const std::string* lastVersion = nullptr;
  zalcache::IdIndex byId;
  std::unordered_map<std::string, std::vector<_ADObject*>> byName;  // version, '\x1f', part name
  std::vector<const DSRegistration*> registrations;
  std::unordered_map<std::string, const DSRegistration*> classOwners;
  _ADObject* liveHead = nullptr;
  long liveCount = 0;
  std::uint64_t nextSerial = 1;
  std::uint64_t nextWalkMark = 1;
  std::uint64_t renames = 0;
  std::function<void(_ADObject*, const char*)> observer;
  int loading = 0;
  std::string idPrefix;
  std::uint64_t idCounter = 0;
  std::string lookupKey;  // reused by the lookups by name, which then allocate nothing
  long namesLikeIds = 0;  // indexed part names that begin as the layer's ids do: while none, an id is no name
};

// Never destroyed, so that objects and registrations released during the
// program's exit still find it.
Registry& registry() {
  static Registry* instance = [] {
    // A child process takes new ids of its own.
    ::pthread_atfork(nullptr, nullptr, [] { registry().idPrefix.clear(); });
    return new Registry;
  }();
  return *instance;
}

std::string nameKey(_ADObject* obj, const char* name) {
  return *ZalcacheAccess::version(obj) + '\x1f' + (name ? name : "");
}

// Whether a part of that name may be indexed.
bool mayBeAName(const Registry& r, const char* id) { return r.namesLikeIds > 0 || !zalcache::isRepositoryId(id); }

// The key of a lookup by name, in the registry's own buffer.
const std::string& nameKeyOf(Registry& r, const std::string& version, const char* name) {
  r.lookupKey.assign(version);
  r.lookupKey += '\x1f';
  r.lookupKey += name;
  return r.lookupKey;
}

// Named objects are parts.
const char* partName(_ADObject* obj) {
  return obj->isNamedObject() ? static_cast<_RVPart*>(obj)->_get_adName() : nullptr;
}

// The key is kept with the object: its class (and so its name) is gone by the time a destructor deregisters it.
void addName(_ADObject* obj, const char* name) {
  if (!name) return;
  std::string key = nameKey(obj, name);
  registry().byName[key].push_back(obj);
  if (zalcache::isRepositoryId(name)) ++registry().namesLikeIds;
  ZalcacheAccess::state(obj).nameKey = std::move(key);
}

void removeName(_ADObject* obj) {
  std::string& key = ZalcacheAccess::state(obj).nameKey;
  if (key.empty()) return;
  auto found = registry().byName.find(key);
  if (found != registry().byName.end()) {
    std::erase(found->second, obj);
    if (found->second.empty()) registry().byName.erase(found);
  }
  if (zalcache::isRepositoryId(key.c_str() + ZalcacheAccess::version(obj)->size() + 1)) --registry().namesLikeIds;
  key.clear();
}

bool isKind(_ADObject* obj, const char* className) {
  return !className || obj->isKindOf(const_cast<char*>(className));
}

// Five bits per character, digits and lower-case letters.
void appendBase32(std::string& out, std::uint64_t value, int minDigits) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuv";
  char buffer[16];
  int n = 0;
  do {
    buffer[n++] = digits[value & 31];
    value >>= 5;
  } while ((value || n < minDigits) && n < 16);
  while (n > 0) out += buffer[--n];
}

}  // namespace

namespace zalcache {

// A program works in one version nearly always: the last one asked for is answered without a lookup.
const std::string* internVersion(const char* version) {
  Registry& r = registry();
  if (!version) version = "";
  if (!r.lastVersion || *r.lastVersion != version) r.lastVersion = &*r.versions.insert(version).first;
  return r.lastVersion;
}

const std::string* findVersion(const char* version) {
  Registry& r = registry();
  if (!version) version = "";
  if (r.lastVersion && *r.lastVersion == version) return r.lastVersion;
  auto found = r.versions.find(version);
  return found == r.versions.end() ? nullptr : &*found;
}

// "#", a random prefix of the process, and a counter: unique across the
// processes that share one repository without asking it. The counter has a
// fixed width, so that ids sort in the order they were made and a store adds
// its rows at the end of the tables' indexes.
std::string newObjectId() {
  Registry& r = registry();
  if (r.idPrefix.empty()) {
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random)
      random = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(::time(nullptr));
    r.idPrefix.assign(1, '#');
    appendBase32(r.idPrefix, random & ((1ull << 50) - 1), 10);
    r.idPrefix += '.';
    r.idCounter = 0;
  }
  std::string id = r.idPrefix;
  appendBase32(id, ++r.idCounter, 6);
  return id;
}

bool isRepositoryId(const char* id) { return id && id[0] == '#'; }

std::uint64_t newWalkMark() { return registry().nextWalkMark++; }

_ADObject* findLiveById(const std::string& id, const char* version) {
  Registry& r = registry();
  _ADObject* found = r.byId.find(id);
  return found && *ZalcacheAccess::version(found) == version ? found : nullptr;
}

void addLive(_ADObject* obj) {
  Registry& r = registry();
  ObjectState& state = ZalcacheAccess::state(obj);
  state.serial = r.nextSerial++;
  state.nextLive = r.liveHead;
  if (r.liveHead) ZalcacheAccess::state(r.liveHead).prevLive = obj;
  r.liveHead = obj;
  ++r.liveCount;
}

void removeLive(_ADObject* obj) {
  Registry& r = registry();
  ObjectState& state = ZalcacheAccess::state(obj);
  if (state.prevLive)
    ZalcacheAccess::state(state.prevLive).nextLive = state.nextLive;
  else if (r.liveHead == obj)
    r.liveHead = state.nextLive;
  if (state.nextLive) ZalcacheAccess::state(state.nextLive).prevLive = state.prevLive;
  state.prevLive = state.nextLive = nullptr;
  --r.liveCount;
}

void forEachLive(const std::function<void(_ADObject*)>& visit) {
  for (_ADObject* obj = registry().liveHead; obj; obj = ZalcacheAccess::state(obj).nextLive) visit(obj);
}

void renamed(_ADObject* obj) {
  ++registry().renames;
  if (!ZalcacheAccess::state(obj).registered) return;
  removeName(obj);
  addName(obj, partName(obj));
}

void notifyObserver(_ADObject* obj, const char* attrName) {
  Registry& r = registry();
  if (r.loading == 0 && r.observer) r.observer(obj, attrName);
}

LoadingScope::LoadingScope() { ++registry().loading; }
LoadingScope::~LoadingScope() { --registry().loading; }

}  // namespace zalcache

void DSRegistrar::registerObj(_ADObject* obj) {
  if (!obj) return;
  zalcache::ObjectState& state = ZalcacheAccess::state(obj);
  if (state.registered || obj->isDeleted()) return;
  // An id belongs to one live object; a second object of that id stays out of the indexes.
  if (!registry().byId.insert(obj)) return;
  state.registered = true;
  addName(obj, partName(obj));
}

void DSRegistrar::deRegisterObj(_ADObject* obj) {
  if (!obj) return;
  zalcache::ObjectState& state = ZalcacheAccess::state(obj);
  if (!state.registered) return;
  state.registered = false;
  registry().byId.erase(obj);
  removeName(obj);
}

_ADObject* DSRegistrar::findAnyObj(const char* id, const char* version) {
  if (ADObject::isDefaultId(id)) return nullptr;
  const std::string* knownVersion = zalcache::findVersion(version);
  if (!knownVersion) return nullptr;
  Registry& r = registry();
  _ADObject* found = r.byId.find(id);
  if (found && ZalcacheAccess::version(found) == knownVersion) return found;
  if (!mayBeAName(r, id)) return nullptr;
  auto named = r.byName.find(nameKeyOf(r, *knownVersion, id));
  return named == r.byName.end() || named->second.empty() ? nullptr : named->second.front();
}

_ADObject* DSRegistrar::findObj(const char* className, const char* id, const char* version) {
  if (ADObject::isDefaultId(id)) return nullptr;
  const std::string* knownVersion = zalcache::findVersion(version);
  if (!knownVersion) return nullptr;
  Registry& r = registry();
  _ADObject* found = r.byId.find(id);
  if (found && ZalcacheAccess::version(found) == knownVersion) return isKind(found, className) ? found : nullptr;
  if (!mayBeAName(r, id)) return nullptr;
  auto named = r.byName.find(nameKeyOf(r, *knownVersion, id));
  if (named == r.byName.end()) return nullptr;
  for (_ADObject* obj : named->second)
    if (isKind(obj, className)) return obj;
  return nullptr;
}

int DSRegistrar::hashFn(const char* name) {
  if (!name || !*name) return 0;
  const auto* c = reinterpret_cast<const unsigned char*>(name);
  long h = *c++;
  for (; *c; ++c) h = (*c + 32 * h) % 1000003;
  return static_cast<int>(h);
}

ADObject* DSRegistrar::createObject(const char* className, const char* vstr, const char* id) {
  auto owner = registry().classOwners.find(className ? className : "");
  if (owner == registry().classOwners.end()) return nullptr;
  ADObject* handle = owner->second->build(className, vstr, id);
  // A factory that answers by the hash alone may build another class for a name it does not know.
  if (handle && (!**handle || std::strcmp((*handle)->whoAmI(), className) != 0)) {
    delete handle;
    return nullptr;
  }
  return handle;
}

const ClassStruct* DSRegistrar::findClass(const char* className) {
  auto owner = registry().classOwners.find(className ? className : "");
  if (owner == registry().classOwners.end()) return nullptr;
  for (const ClassStruct* row = owner->second->classes(); row && row->className; ++row)
    if (std::strcmp(row->className, className) == 0) return row;
  return nullptr;
}

void DSRegistrar::purgeAll() {
  std::vector<ADObject> everyObject;
  zalcache::forEachLive([&](_ADObject* obj) { everyObject.emplace_back(obj); });
  for (ADObject& handle : everyObject) {
    _ADObject* obj = *handle;
    for (const zalcache::RoleRow& role : zalcache::layoutOf(obj).roles)
      if (DSModelCollection* links = zalcache::collectionOf(obj, role)) links->clear();
    if (obj->isRelationshipObject()) {
      ZalcacheAccess::end(static_cast<_ADLink*>(obj), true) = nullptr;
      ZalcacheAccess::end(static_cast<_ADLink*>(obj), false) = nullptr;
    }
    if (obj->isNamedObject()) ZalcacheAccess::deleteLog(static_cast<_RVPart*>(obj)).clear();
  }
}

long DSRegistrar::liveObjectCount() { return registry().liveCount; }

std::uint64_t DSRegistrar::renameCount() { return registry().renames; }

void DSRegistrar::setNotificationObserver(std::function<void(_ADObject*, const char*)> observer) {
  registry().observer = std::move(observer);
}

DSRegistration::DSRegistration(POBJFACTORYFN factory, ClassStruct* classes, const char* modelName)
    : factory_(factory), classes_(classes), modelName_(modelName) {
  registry().registrations.push_back(this);
  for (const ClassStruct* row = classes_; row && row->className; ++row)
    registry().classOwners.emplace(row->className, this);
}

DSRegistration::DSRegistration(PIDFACTORYFN factory, ClassStruct* classes, const char* modelName)
    : DSRegistration(static_cast<POBJFACTORYFN>(nullptr), classes, modelName) {
  idFactory_ = factory;
}

DSRegistration::~DSRegistration() {
  std::erase(registry().registrations, this);
  std::erase_if(registry().classOwners, [this](const auto& entry) { return entry.second == this; });
}

ADObject* DSRegistration::build(const char* className, const char* vstr, const char* id) const {
  char* name = const_cast<char*>(className);
  char* version = const_cast<char*>(vstr);
  if (idFactory_) return idFactory_(name, version, const_cast<char*>(id));
  if (!factory_) return nullptr;
  DSUserObjectName objectId(id);
  return factory_(name, version, objectId);
}

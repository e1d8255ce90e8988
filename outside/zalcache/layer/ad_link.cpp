// The link base: end setters, end removal, deletion and the making of new links.
#include "ad_link.hpp"

#include "ds_registrar.hpp"
#include "rv_exception.hpp"
#include "zalcache_internal.hpp"

namespace {

// The names that setEnd notifies with, the same as the row names of the link tables.
const char* endName(bool sourceEnd) { return sourceEnd ? "source" : "target"; }

const ADAttributeEntry* findRow(const ADAttributeEntry* table, const char* name) {
  int row = zalcache::rowIndex(table, name);
  return row < 0 ? nullptr : &table[row];
}

// An end whose object may hold one link of the class at most.
bool tracedEnd(const ADAttributeEntry* row) {
  // A null row or a malformed cardinality field gives 0, so such an end is never traced.
  std::uint32_t card = row ? cardinalityBit(row->flags) : 0;
  return card == RM_CARD_11 || card == RM_CARD_N1;
}

const char* expectedClass(const ADAttributeEntry* row) { return row && row->type ? row->type : "ADObject"; }

RVException* wrongEnd(const char* source, const ADAttributeEntry* row, ADObject* value, const char* linkClass,
                      bool sourceEnd) {
  // Empty text when the handle is null or holds no object.
  const char* actual = value && **value ? (*value)->whoAmI() : "";
  // Example: an annotation link with a wrong target reports "ADAnnotationText", the actual class,
  // "_ADLinkADAnnotObj2AnnotTxt" and "target".
  return new RVException(source, CC_RSS_BAD_SET_OBJECT_TYPE, expectedClass(row), actual,
                         std::string("_") + linkClass, endName(sourceEnd));
}

bool sameVersion(ADObject& a, ADObject& b) {
  return std::strcmp(a->getRepositoryKey()->getVersionString(), b->getRepositoryKey()->getVersionString()) == 0;
}

// The position in src's role collection of a link of the class from src to
// tgt, or -1. Such a link is in the role collections at both of its ends, so
// the shorter of the two is walked; walked by position, so that the caller's
// cursor on a collection stays where it is.
int existingLinkTo(const ADAttributeEntry* sourceRow, const ADAttributeEntry* targetRow, _ADObject* src,
                   _ADObject* tgt) {
  // A source without that role collection cannot hold such a link, so the answer is -1 without
  // looking at the target.
  DSModelCollection* fromSource = zalcache::roleCollection(src, sourceRow ? sourceRow->inverse : nullptr);
  if (!fromSource) return -1;
  DSModelCollection* atTarget = zalcache::roleCollection(tgt, targetRow ? targetRow->inverse : nullptr);
  // When the sizes are equal the source's collection is walked. A hit at the target side still has
  // to be found again in the source's collection, because the caller wants that position.
  if (atTarget && atTarget->size() < fromSource->size()) {
    for (int i = 0; i < atTarget->size(); ++i) {
      auto* link = static_cast<_ADLink*>(*atTarget->at(i));
      if (*link->getSource() == src && *link->getTarget() == tgt) return fromSource->find(link);
    }
    return -1;
  }
  // Every link in the source's collection already has src as its source, so only the target is
  // compared.
  for (int i = 0; i < fromSource->size(); ++i)
    if (*static_cast<_ADLink*>(*fromSource->at(i))->getTarget() == tgt) return i;
  return -1;
}

}  // namespace

_ADLink::_ADLink(const char* vstr, const DSUserObjectName& id) : _ADObject(vstr, id) {}

_ADLink::~_ADLink() = default;

char* _ADLink::whoAmI() { return const_cast<char*>("ADLink"); }

ADObject* _ADLink::createNewHandle() { return new ADLink(this); }

int _ADLink::isKindOf(char* clsName) {
  return clsName && std::strcmp(clsName, "ADLink") == 0 ? 1 : _ADObject::isKindOf(clsName);
}

// The link level has no table of its own, so levelNextTable moves from a derived table straight to
// the _ADObject level.
ADAttributeEntry* _ADLink::attributeTable() { return nullptr; }

ADAttributeEntry* _ADLink::nextAttributeTable(ADAttributeEntry* pTable) {
  return zalcache::levelNextTable<_ADObject>(this, attributeTable(), pTable);
}

// The link keeps fixed bits, 0x01 for source and 0x02 for target, instead of table rows.
// getChangeFlag("target") therefore answers 2, not 1, when that bit is set.
uINT4 _ADLink::getChangeFlag(char* attrName) {
  if (!attrName) {
    if (isCreated()) return QOROCREATE;
    if (isDeleted()) return QORODELETE;
    return changeBits[0] || _ADObject::getChangeFlag(nullptr) ? QOROUPDATE : QORONONE;
  }
  if (std::strcmp(attrName, "source") == 0) return changeBits[0] & 0x01;
  if (std::strcmp(attrName, "target") == 0) return changeBits[0] & 0x02;
  return _ADObject::getChangeFlag(attrName);
}

uINT4 _ADLink::setChangeBit(char* attrName, omSetProcessing setFunc) {
  // Any mode sets the bit; the comma operator returns 1 after the store.
  if (attrName && std::strcmp(attrName, "source") == 0) return changeBits[0] |= 0x01, 1;
  if (attrName && std::strcmp(attrName, "target") == 0) return changeBits[0] |= 0x02, 1;
  return _ADObject::setChangeBit(attrName, setFunc);
}

void _ADLink::clearChangeBits() {
  changeBits[0] = 0;
  _ADObject::clearChangeBits();
}

const ADAttributeEntry* _ADLink::endRow(bool sourceEnd) {
  // The rows come from the layout of the object's own class, so a derived link class answers with
  // its table's "source" and "target" rows.
  const zalcache::ClassLayout& layout = zalcache::layoutOf(this);
  return sourceEnd ? layout.sourceRow : layout.targetRow;
}

const char* _ADLink::_get_sourceAttribute() {
  const ADAttributeEntry* row = endRow(true);
  return row && row->inverse ? row->inverse : "";
}

const char* _ADLink::_get_targetAttribute() {
  const ADAttributeEntry* row = endRow(false);
  return row && row->inverse ? row->inverse : "";
}

int _ADLink::sourceIsControlling() {
  const ADAttributeEntry* row = endRow(true);
  return row && (row->flags & RM_CONT) ? 1 : 0;
}

int _ADLink::targetIsControlling() {
  const ADAttributeEntry* row = endRow(false);
  return row && (row->flags & RM_CONT) ? 1 : 0;
}

void _ADLink::detachEnd(bool sourceEnd) {
  // A reference to the member, so the assignment below empties the link's own end.
  ADObject& end = sourceEnd ? source : target;
  if (!end) return;
  const char* role = sourceEnd ? _get_sourceAttribute() : _get_targetAttribute();
  // The role is looked up while the end is still set; the entry is erased from the end object's
  // role collection before the link lets go of that object.
  if (DSModelCollection* links = zalcache::roleCollection(*end, role)) links->eraseAt(links->find(this));
  end = nullptr;
}

int _ADLink::remove_source() {
  detachEnd(true);
  return 1;
}

int _ADLink::remove_target() {
  detachEnd(false);
  return 1;
}

void _ADLink::markDeleted(DSModelCollection* pLog, int bLog) {
  // A second call does nothing, so the link is never logged twice.
  if (isDeleted()) return;
  // Holds a use count across the detaching, which erases the handles held in the role collections,
  // and gives the log its copy.
  ADObject keep(this);
  // Qualified so that the mark goes into the byte that isDeleted reads; deregistering next keeps
  // findObj from finding the link again.
  _ADObject::changeBits[0] |= deletedMark;
  DSRegistrar::deRegisterObj(this);
  detachEnd(true);
  detachEnd(false);
  if (bLog && pLog) pLog->addLast(&keep);
}

void _ADLink::setEnd(bool sourceEnd, ADObject* value, omSetProcessing setFunc, const char* source) {
  const ADAttributeEntry* row = endRow(sourceEnd);
  // Only a storing mode checks the class, and it throws before any bit or end changes.
  if ((setFunc & SET_VALUE) && (!value || !**value || !(*value)->isKindOf(const_cast<char*>(expectedClass(row)))))
    throw wrongEnd(source, row, value, whoAmI(), sourceEnd);
  unsigned char bit = sourceEnd ? 0x01 : 0x02;
  if ((setFunc & SET_IFNOCHANGE) && (changeBits[0] & bit)) return;
  if (setFunc & SET_VALUE) {
    ADObject& end = sourceEnd ? this->source : target;
    ADObject& other = sourceEnd ? target : this->source;
    // The first end set has nothing to compare with; the second must carry the same version
    // string.
    if (other && !sameVersion(*value, other))
      throw new RVException(source, CC_RSS_VERSION_MISMATCH, (*value)->getRepositoryKey()->getVersionString(),
                            other->getRepositoryKey()->getVersionString());
    // Keeps the link alive while it moves from one end object to the other.
    ADObject keep(this);
    // Setting the same object again returns here: no bit is set and no notification is sent.
    if (end == *value) return;
    if (sourceEnd)
      remove_source();
    else
      remove_target();
    end = *value;
    const char* role = sourceEnd ? _get_sourceAttribute() : _get_targetAttribute();
    if (DSModelCollection* links = zalcache::roleCollection(*end, role)) {
      // The role collection keeps a copy of keep, a handle on this link.
      links->addLast(&keep);
      // Example: a second annotation link to the same text makes the count 2 and only writes a
      // trace; the link stays.
      if (tracedEnd(row) && links->count() > 1)
        zalcache::trace(source, __LINE__, std::string(whoAmI()) + ":Cardinality violation!");
    }
  }
  if (setFunc & SET_SETBIT) changeBits[0] |= bit;
  if (setFunc & SET_CLRBIT) changeBits[0] &= static_cast<unsigned char>(~bit);
  if (setFunc & (SET_ALL | SET_NOTIFICATION)) processNotification(endName(sourceEnd));
}

// The id form builds an empty handle; links are made by createLink.
ADLink::ADLink(const char*, const DSUserObjectName&, int) {}

void ADLink::createLink(ADAttributeEntry* linkTable, const char* linkClass, ADObject* src, ADObject* tgt,
                        const char* source, _ADLink* (*make)(const char* vstr)) {
  const ADAttributeEntry* sourceRow = findRow(linkTable, "source");
  const ADAttributeEntry* targetRow = findRow(linkTable, "target");
  // Null ends are rejected before the duplicate search, which needs both objects.
  if (!src || !**src) throw wrongEnd(source, sourceRow, src, linkClass, true);
  if (!tgt || !**tgt) throw wrongEnd(source, targetRow, tgt, linkClass, false);
  // At most one link of the class may join the same source and target; the message gives the
  // position of the one already there.
  if (int at = existingLinkTo(sourceRow, targetRow, **src, **tgt); at >= 0) {
    zalcache::trace(source, __LINE__, std::string(linkClass) + ":Duplicate rel violation\n");
    throw new RVException("relSameTarget", CC_MODCOLL_DUP, linkClass, std::to_string(at));
  }
  if (!(*src)->isKindOf(const_cast<char*>(expectedClass(sourceRow))))
    throw wrongEnd(source, sourceRow, src, linkClass, true);
  if (!(*tgt)->isKindOf(const_cast<char*>(expectedClass(targetRow))))
    throw wrongEnd(source, targetRow, tgt, linkClass, false);
  if (!sameVersion(*tgt, *src))
    throw new RVException(source, CC_RSS_VERSION_MISMATCH, (*tgt)->getRepositoryKey()->getVersionString(),
                          (*src)->getRepositoryKey()->getVersionString());
  // The new link takes the source's version, which the check above made equal to the target's.
  _ADLink* link = make((*src)->getRepositoryKey()->getVersionString());
  DSRegistrar::registerObj(link);
  // The new object's use count already counts this handle, so it is adopted, not shared.
  adopt(link);
  // Mode 5 stores, sets the source bit and notifies, and the source then counts as changed. Mode 1
  // stores the target only, with no bit and no notification.
  link->setEnd(true, src, SET_CHANGE_FLAG, source);
  (*src)->processChangeFlag();
  link->setEnd(false, tgt, SET_NONE, source);
}

// Parts: name, component, delete log, and the repository calls on them.
#include "rv_part.hpp"

#include "repository/repository.hpp"
#include "zalcache_internal.hpp"

using zalcache::getter;
using zalcache::setter;

namespace {

// The id a part object is registered under: a name given as id stays its name only.
DSUserObjectName objectIdFor(const DSUserObjectName& id) {
  // A repository id is kept as the registered id; any other text, such as a plain name, yields a
  // default DSUserObjectName, and the constructor keeps that text as adName instead.
  return zalcache::isRepositoryId(id.getFullName()) ? id : DSUserObjectName();
}

}  // namespace

ADAttributeEntry _RVPart::_RVPart_attributeTable[] = {
    {"adName", nullptr, "string", 4, "", getter(&_RVPart::_get_adName), setter(&_RVPart::_set_adName), RM_INVERSE},
    {"component", nullptr, "string", 4, "", getter(&_RVPart::_get_component), setter(&_RVPart::_set_component),
     RM_INVERSE},
    {}};

_RVPart::_RVPart(const char* vstr, const DSUserObjectName& id) : _ADAnnotatedObject(vstr, objectIdFor(id)) {
  const char* text = id.getFullName();
  // adName is set only for text that is neither a default id nor a repository id, so a part made
  // from a repository id starts with an empty name.
  if (!ADObject::isDefaultId(text) && !zalcache::isRepositoryId(text)) adName.assign(text);
}

_RVPart::~_RVPart() = default;

ZC_DEFINE_CLASS_OPERATIONS(RVPart, _RVPart, _ADAnnotatedObject, "RVPart")
ZC_DEFINE_CHANGE_OPERATIONS(_RVPart, _ADAnnotatedObject)
ZC_DEFINE_HANDLE(RVPart, "RVPart", "zalcache_")

void _RVPart::_set_adName(char* value, omSetProcessing setFunc) {
  // adName uses change bit 0 and component bit 1; renamed runs after the assignment so a
  // registered part's name index follows the new name.
  zalcache::setMember(this, changeBits, 0, "adName", setFunc, [&] {
    adName.assign(value);
    zalcache::renamed(this);
  });
}

void _RVPart::_set_component(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 1, "component", setFunc, [&] { component.assign(value); });
}

DSModelCollection* _RVPart::list(const char* partType, const char* pattern, const char* version) {
  return zalcache::listParts(partType, pattern, version);
}

// The int arguments are unused; 1 is returned whenever retrievePart returns.
int _RVPart::retrieve(const char* partType, int, int, int, const char* version) {
  zalcache::retrievePart(this, partType, version);
  return 1;
}

// storePart reports a bad type, a wrong version or a conflict by throwing an RVException pointer,
// so 1 is returned only after the store completes.
int _RVPart::store(const char* partType, int, int, int, void*, const char* version) {
  zalcache::storePart(this, partType, version);
  return 1;
}

// Small models for the tests: subsystems, classes and their members, made
// the way the editor makes them (setters with mode 5, links with bCreate 1).
#pragma once
#include <string>

#include "repository_fixture.hpp"
#include "velmodel.hpp"

namespace model_testing {

using zalcache_testing::text;

inline std::string partName(const std::string& name) { return "<>" + name + "<:>"; }

RVSubsystem makeSubsystem(const char* version, const char* name);
// A class of the subsystem, under parent when one is given.
RVMetaClass makeClass(const char* version, const char* name, RVSubsystem& subsystem, RVMetaClass* parent);
// A relationship class with its "source" and "target" ends.
RVRelMetaClass makeRelationshipClass(const char* version, const char* name, RVSubsystem& subsystem,
                                     RVMetaClass* parent);
RVAttribute addAttribute(RVMetaClass& owner, const char* name, const char* type, uINT4 mask = 0);
RVRelationship addRelationship(RVMetaClass& owner, const char* name, const char* returnClass, uINT4 mask);
RVMethod addMethod(RVMetaClass& owner, const char* name, const char* returnType, const char* parameters);
void describe(ADAnnotatedObject& object, const char* words);

// The access names of the far ends of a role, in role order, joined by blanks.
template <class Far>
std::string namesOf(DSModelCollection* links, bool objectIsSource) {
  std::string names;
  for (int i = 0; i < links->size(); ++i) {
    auto* far = static_cast<Far*>(zalcache::farEnd(&links->at(i), objectIsSource));
    if (!names.empty()) names += ' ';
    names += far && **far ? velm::accessNameOf((*far)->_get_adName()) : "?";
  }
  return names;
}

}  // namespace model_testing

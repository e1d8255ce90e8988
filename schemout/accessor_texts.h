// The texts every accessor body of a member shares: version forwarding,
// casts, change type, index back pointers, frozen assertion and change log.
#pragma once
#include <string>

#include "body_class.h"

namespace schemout {

struct AccessorTexts {
  AccessorTexts(const BodyClass& body, const MemberDescriptor& member);

  bool wide;       // float, double and OIDstruct go by address
  bool forwarded;  // a versioned member of a collector lives in its version class
  std::string cast;         // X
  std::string changeType;   // CT
  std::string returnWord;   // R
  std::string getPrefix;    // P
  std::string value;        // E
  std::string setText;      // S
  std::string makeLink;     // M
  std::string breakLink;    // B
  std::string frozen;       // F
  std::string changeLog;    // L, empty unless the member is update-constrained
};

bool hasUserSetter(const ClassRecord& cls, const MemberDescriptor& member);

void emitValueAccessors(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts);

}  // namespace schemout

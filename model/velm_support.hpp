// What the sources of the model library share: its name in exceptions and
// traces, and the role walks that return the far end of a link.
#pragma once
#include "qorwglo_.hpp"
#include "rvexp.hpp"

namespace velm {

inline constexpr char kSource[] = "velmodel_";

// The far end of the first or next link of a role collection, typed as the
// role's far-end class; it points at the end handle inside the link.
template <class Far>
Far* firstFarEnd(DSModelCollection& links, bool objectIsSource) {
  return static_cast<Far*>(zalcache::farEnd(links.first(), objectIsSource));
}

template <class Far>
Far* nextFarEnd(DSModelCollection& links, bool objectIsSource) {
  return static_cast<Far*>(zalcache::farEnd(links.next(), objectIsSource));
}

}  // namespace velm

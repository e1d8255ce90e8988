// Messages of the repository exceptions: each code has its own words, and
// the inserts are put in by position, never read as a format.
#include "rv_exception.hpp"

namespace {

// "%1" to "%9" stand for the inserts.
const char* wordsFor(int code) {
  switch (code) {
    case CC_MODCOLL_DUP: return "a link %1 to that target exists already, at position %2";
    case CC_RSS_BAD_SET_OBJECT_TYPE: return "the %4 end of %3 must be a %1, not \"%2\"";
    case CC_RSS_VERSION_MISMATCH: return "version %1 does not match version %2";
    case CC_RSS_PART_CHANGED: return "part %1 in version %2 cannot be stored: %3";
    case CC_RSS_DATABASE_ERROR: return "repository %1: %2";
    case CC_RSS_PART_NOT_FOUND: return "part %1 is not in the repository in version %2";
    case CC_RSS_BAD_PART_TYPE: return "%1 cannot be handled as a part of type %2";
    case CC_RSS_WRONG_VERSION: return "%1 belongs to version %2, not to version %3";
    default: return nullptr;
  }
}

}  // namespace

const char* RVException::insert(int index) const {
  return index >= 0 && index < insertCount() ? inserts_[static_cast<size_t>(index)].c_str() : "";
}

void RVException::composeText() {
  text_ = "RV" + std::to_string(code_) + ": ";
  const char* words = wordsFor(code_);
  if (!words) {
    text_ += file_;
    for (const std::string& text : inserts_) text_ += " " + text;
    return;
  }
  for (const char* c = words; *c; ++c) {
    if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
      text_ += insert(c[1] - '1');
      ++c;
    } else {
      text_ += *c;
    }
  }
}

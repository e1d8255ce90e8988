// The exception of the repository libraries: a source name, a code and up to
// nine inserts, thrown as a pointer that the catcher deletes.
#pragma once
#include <string>
#include <vector>

inline constexpr int CC_MODCOLL_DUP = 2280;              // a link of that class between the two objects exists
inline constexpr int CC_RSS_BAD_SET_OBJECT_TYPE = 2337;  // an object of the wrong class (or none) for an end
inline constexpr int CC_RSS_VERSION_MISMATCH = 2349;     // two objects of different versions
inline constexpr int CC_RSS_PART_CHANGED = 2352;         // the part changed in the repository since it was read
inline constexpr int CC_RSS_DATABASE_ERROR = 2360;       // the repository database failed
inline constexpr int CC_RSS_PART_NOT_FOUND = 2361;       // no such part in the repository
inline constexpr int CC_RSS_BAD_PART_TYPE = 2362;        // a part type that the object cannot be stored or read as
inline constexpr int CC_RSS_WRONG_VERSION = 2363;        // a part asked for in another version than its own

class RVException {
public:
  template <class... Inserts>
  RVException(const char* file, int code, const Inserts&... inserts) : file_(file ? file : ""), code_(code) {
    (inserts_.push_back(insertText(inserts)), ...);
    composeText();
  }

  int code() const { return code_; }
  // The message: fixed words for the code with the inserts in their places.
  const char* text() const { return text_.c_str(); }
  const char* file() const { return file_.c_str(); }
  int insertCount() const { return static_cast<int>(inserts_.size()); }
  const char* insert(int index) const;

private:
  static std::string insertText(const char* text) { return text ? text : ""; }
  static std::string insertText(const std::string& text) { return text; }
  static std::string insertText(long number) { return std::to_string(number); }
  void composeText();

  std::string file_;
  int code_;
  std::vector<std::string> inserts_;
  std::string text_;
};

// The full user-object name that ids of named objects are made of:
// "<" a ">" b "<" c ":" d ">", so that (null, name, null, null) gives "<>name<:>".
#pragma once
#include <string>

class DSUserObjectName {
public:
  DSUserObjectName() = default;
  // An id given as text is taken as the full name itself.
  DSUserObjectName(const char* fullName) : fullName_(fullName ? fullName : "") {}

  void setFullName(const char* a, const char* b, const char* c, const char* d);
  const char* getFullName() const { return fullName_.c_str(); }
  int equalTo(const DSUserObjectName& other) const { return fullName_ == other.fullName_; }

private:
  std::string fullName_;
};

// Full user-object names.
#include "ds_user_object_name.hpp"

void DSUserObjectName::setFullName(const char* a, const char* b, const char* c, const char* d) {
  auto part = [](const char* text) { return std::string(text ? text : ""); };
  // With a="A", b="B", c="C", d="D" this gives "<A>B<C:D>", and null parts become empty.
  fullName_ = "<" + part(a) + ">" + part(b) + "<" + part(c) + ":" + part(d) + ">";
}

// The frame of the generated files: the banner, comment boxes, and the object
// factory with the library's registration.
#pragma once
#include <initializer_list>
#include <string_view>

#include "cache_text.h"
#include "exchange_model.h"

namespace cachegen {

// The banner at the top of each file; the user variant lacks the warning that
// the file is generated.
void writeBanner(const CacheText& out, std::string_view moduleName, bool userVariant);
// The opening and closing line of a comment box, indented by indent blanks.
void openCommentBox(const CacheText& out, int indent);
void closeCommentBox(const CacheText& out, int indent);
// A comment box around fixed lines.
void writeCommentBox(const CacheText& out, int indent, std::initializer_list<const char*> lines);
// The factory's prototype, or the class table, the factory and the registration.
// The class table names each class's parent; parentsPrefixed says that the
// model's parent names carry the "_" of the implementation base, to be dropped.
void writeObjectFactory(const CacheText& out, const ModuleNode& module, bool prototypeOnly, bool parentsPrefixed);

}  // namespace cachegen

// The accessors of a class's attributes: setters with their change bits,
// getters, and the lines that initialize a member in the constructor.
#pragma once
#include <string>

#include "cache_text.h"
#include "exchange_model.h"
#include "proxforge.h"

namespace cachegen {

// The setter's declaration (decl) or its body; the attribute is member index.
void writeSetter(const CacheText& out, CacheSetter kind, const char* className, const std::string& memberType,
                 const AttrNode& attr, bool decl, int index);
void writeGetter(const CacheText& out, CacheGetter kind, const char* className, const std::string& memberType,
                 const AttrNode& attr, bool decl);
void writeInitializer(const CacheText& out, CacheInit kind, const std::string& memberType, const AttrNode& attr);
// The change-bit and notification lines that end every setter.
void writeChangeNotification(const CacheText& out, const char* memberName, int index);

}  // namespace cachegen

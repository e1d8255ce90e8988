// Formatted writes into a generated file's text.
#include "cache_text.h"

#include <cstdarg>

namespace cachegen {

void CacheText::print(const char* format, ...) const {
  if (!text_) return;
  va_list args;
  va_start(args, format);
  text_->vprint(format, args);
  va_end(args);
}

}  // namespace cachegen

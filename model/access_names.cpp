// Access names: the short names of subsystems and classes inside their part names.
#include "velm_support.hpp"
#include "velmodel.hpp"

namespace {

// Access names are shorter than 256 characters: the callers' buffers hold 256.
constexpr size_t kAccessNameBuffer = 256;

char* copyAccessName(const char* partName, char* buffer) {
  std::string name = velm::accessNameOf(partName);
  size_t length = std::min(name.size(), kAccessNameBuffer - 1);
  std::memcpy(buffer, name.data(), length);
  buffer[length] = '\0';
  return buffer;
}

}  // namespace

namespace velm {

std::string accessNameOf(const char* partName) {
  const char* open = partName ? std::strchr(partName, '>') : nullptr;
  if (!open) return "";
  const char* start = open + 1;
  const char* close = std::strchr(start, '<');
  return close ? std::string(start, close) : std::string(start);
}

}  // namespace velm

char* _RVSubsystem::getAccessName(char* buffer) { return copyAccessName(_get_adName(), buffer); }

std::string _RVSubsystem::accessName() { return velm::accessNameOf(_get_adName()); }

char* _RVMetaClass::getAccessName(char* buffer) { return copyAccessName(_get_adName(), buffer); }

std::string _RVMetaClass::accessName() { return velm::accessNameOf(_get_adName()); }

// Values to and from the repository's blobs.
#include "object_codec.hpp"

#include <cstring>

#include "../zalcache_internal.hpp"

namespace zalcache {

namespace {

// One tag byte comes before each value; NullText carries no payload, and Text is followed by a
// NUL-ended string.
enum Tag : char { NullText = 'n', Text = 't', Integer = 'i', Real = 'r' };

// Casts the generic getter to the signature that returns T and calls it on the object.
template <class T>
T call(_ADObject* obj, PGET get) {
  return (obj->*getterAs<T>(get))();
}

// Every set goes through SET_VALUE as the setter's mode.
template <class T>
void set(_ADObject* obj, PSET set, T value) {
  (obj->*setterAs<T>(set))(value, SET_VALUE);
}

// Always eight bytes, least significant first, whatever the host order: 258 is written as 'i', 02,
// 01 and six zero bytes. A negative value keeps its two's-complement bits through the unsigned
// cast, and Reader::integer reverses that.
void putInteger(std::string& out, long long value) {
  out += Integer;
  for (int i = 0; i < 8; ++i) out += static_cast<char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF);
}

// The double's bytes are copied in host order without conversion.
void putReal(std::string& out, double value) {
  out += Real;
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof bytes);
}

// Reads the blob entry by entry; false on a malformed blob.
class Reader {
public:
  // A negative size is read as an empty blob.
  Reader(const void* data, int size) : at_(static_cast<const char*>(data)), end_(at_ + (size > 0 ? size : 0)) {}
  bool done() const { return at_ >= end_; }
  // Returns a pointer into the blob at a NUL-ended string and moves past its NUL; with no NUL
  // before the end it returns null and does not move.
  const char* cString() {
    const char* start = at_;
    const void* nul = std::memchr(at_, 0, static_cast<size_t>(end_ - at_));
    if (!nul) return nullptr;
    at_ = static_cast<const char*>(nul) + 1;
    return start;
  }
  bool byte(char& out) {
    if (at_ >= end_) return false;
    out = *at_++;
    return true;
  }
  // Needs eight bytes left and assembles them least significant first, the mirror of putInteger.
  bool integer(long long& out) {
    if (end_ - at_ < 8) return false;
    unsigned long long value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<unsigned long long>(static_cast<unsigned char>(at_[i])) << (8 * i);
    at_ += 8;
    out = static_cast<long long>(value);
    return true;
  }
  bool real(double& out) {
    if (end_ - at_ < static_cast<long>(sizeof out)) return false;
    std::memcpy(&out, at_, sizeof out);
    at_ += sizeof out;
    return true;
  }

private:
  const char* at_;
  const char* end_;
};

// Rows without a setter are skipped. A text row takes only a Text or NullText entry, and any other
// tag leaves it unchanged. Numeric rows narrow the 64-bit number to their width.
void apply(_ADObject* obj, const ValueRow& value, char tag, const char* text, long long number, double real) {
  PSET setter = value.row->set;
  if (!setter) return;
  switch (value.kind) {
    case ValueKind::Text:
      if (tag == Text || tag == NullText) set<char*>(obj, setter, const_cast<char*>(tag == Text ? text : nullptr));
      break;
    case ValueKind::U32: set<uINT4>(obj, setter, static_cast<uINT4>(number)); break;
    case ValueKind::I32: set<INT4>(obj, setter, static_cast<INT4>(number)); break;
    case ValueKind::I16: set<INT2>(obj, setter, static_cast<INT2>(number)); break;
    case ValueKind::U16: set<uINT2>(obj, setter, static_cast<uINT2>(number)); break;
    case ValueKind::Char: set<char>(obj, setter, static_cast<char>(number)); break;
    // The float is narrowed into a local and passed by address, so the setter reads it only during
    // the call.
    case ValueKind::Float: {
      float value32 = static_cast<float>(real);
      set<float*>(obj, setter, &value32);
      break;
    }
    case ValueKind::Double: set<double*>(obj, setter, &real); break;
    case ValueKind::Unsupported: break;
  }
}

}  // namespace

// Gives back a new string filled by the overload below.
std::string encodeValues(_ADObject* obj) {
  std::string out;
  encodeValues(obj, out);
  return out;
}

// For each row of the layout, in order, this writes the row name, a NUL, a tag and the payload. An
// I32 row "size" holding 5 becomes "size", NUL, 'i', 05 and seven zero bytes. Rows that have no
// getter or an unsupported kind are not written.
void encodeValues(_ADObject* obj, std::string& out) {
  out.clear();
  for (const ValueRow& value : layoutOf(obj).values) {
    PGET get = value.row->get;
    if (!get || value.kind == ValueKind::Unsupported) continue;
    out += value.row->name;
    out += '\0';
    switch (value.kind) {
      case ValueKind::Text: {
        const char* text = call<char*>(obj, get);
        if (text) {
          out += Text;
          out += text;
          out += '\0';
        } else {
          out += NullText;
        }
        break;
      }
      case ValueKind::U32: putInteger(out, call<uINT4>(obj, get)); break;
      case ValueKind::I32: putInteger(out, call<INT4>(obj, get)); break;
      case ValueKind::I16: putInteger(out, call<INT2>(obj, get)); break;
      case ValueKind::U16: putInteger(out, call<uINT2>(obj, get)); break;
      case ValueKind::Char: putInteger(out, call<char>(obj, get)); break;
      // Float and Double getters return pointers, and the value they point to is what gets
      // written.
      case ValueKind::Float: putReal(out, *call<float*>(obj, get)); break;
      case ValueKind::Double: putReal(out, *call<double*>(obj, get)); break;
      case ValueKind::Unsupported: break;
    }
  }
}

// Stops at the first malformed entry, but the values already applied are kept. Each name is looked
// up by a linear search over the layout rows.
void decodeValues(_ADObject* obj, const void* data, int size) {
  const ClassLayout& layout = layoutOf(obj);
  Reader reader(data, size);
  while (!reader.done()) {
    const char* name = reader.cString();
    char tag = 0;
    if (!name || !reader.byte(tag)) return;
    const char* text = nullptr;
    long long number = 0;
    double real = 0;
    // Because of short-circuiting, the reader moves forward only over the payload that the tag
    // calls for; an unknown tag fails.
    bool ok = tag == NullText || (tag == Text && (text = reader.cString())) || (tag == Integer && reader.integer(number)) ||
              (tag == Real && reader.real(real));
    if (!ok) return;
    for (const ValueRow& value : layout.values)
      if (std::strcmp(value.row->name, name) == 0) {
        apply(obj, value, tag, text, number, real);
        break;
      }
  }
}

}  // namespace zalcache

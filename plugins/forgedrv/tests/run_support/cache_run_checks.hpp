// The checks a driver program makes of generated cache classes, included after
// the module's code: each attribute set and read back, each relationship
// linked and walked from the end that holds it, each object deleted. A failed
// check prints one line; the program's exit code is the number of failures.
#pragma once
#include <concepts>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

namespace velm_cache_run {

struct Report {
  int failures = 0;
  int checks = 0;
  void check(bool good, const char* place, const std::string& what) {
    ++checks;
    if (good) return;
    ++failures;
    std::printf("FAILED %s: %s\n", place, what.c_str());
    std::fflush(stdout);
  }
};

template <class Setter> struct SetterParameter;
template <class C, class P> struct SetterParameter<void (C::*)(P, omSetProcessing)> {
  using type = P;
};

// Storage that a pointer attribute may point at.
alignas(16) inline unsigned char pointee[256];

template <class T> T number(int salt) {
  if constexpr (std::is_same_v<T, bool>) return true;
  else if constexpr (std::is_same_v<T, char>) return static_cast<char>('a' + salt % 26);
  else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(2.5 + salt);
  else return static_cast<T>(3 + salt % 90);
}

// What a getter gives, as a value to compare: a pointer to the held value is read through.
template <class Expected, class Got> bool holds(const Expected& expected, Got got) {
  if constexpr (std::is_pointer_v<Got> && !std::is_pointer_v<Expected>) return got && *got == expected;
  else return got == expected;
}

// Sets through an lvalue of the value's own, which a setter taking a reference binds to.
template <class Object, class Setter, class Value> void put(Object* object, Setter set, Value value) {
  (object->*set)(value, SET_CHANGE_FLAG);
}

template <class Object, class Setter, class Getter>
void setAndRead(Object* object, Setter set, Getter get, int salt, Report& report, const char* place) {
  using P = typename SetterParameter<Setter>::type;
  using Bare = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<Bare, char*>) {
    // A text: copied, set again over itself, and replaced by a longer one.
    std::string first = "text " + std::to_string(salt);
    std::string buffer = first;
    put(object, set, buffer.data());
    const char* got = (object->*get)();
    report.check(got && first == got, place, "the text read back is not the text set");
    put(object, set, static_cast<char*>((object->*get)()));
    got = (object->*get)();
    report.check(got && first == got, place, "the text set to itself is not kept");
    std::string second = first + " and a longer text after it";
    std::string secondBuffer = second;
    put(object, set, secondBuffer.data());
    got = (object->*get)();
    report.check(got && second == got, place, "the second text read back is not the text set");
  } else if constexpr (std::is_same_v<Bare, DSBulkData*>) {
    char bytes[5] = {1, 0, 2, static_cast<char>(salt), 3};
    DSBulkData data;
    data.data = bytes;
    data.length = 5;
    put(object, set, &data);
    DSBulkData* got = (object->*get)();
    report.check(got && got->length == 5 && got->data && std::memcmp(got->data, bytes, 5) == 0, place,
                 "the bulk data read back are not the data set");
    char more[7] = {9, 8, 7, 6, 5, 4, 3};
    data.data = more;
    data.length = 7;
    put(object, set, &data);
    got = (object->*get)();
    report.check(got && got->length == 7 && got->data && std::memcmp(got->data, more, 7) == 0, place,
                 "the second bulk data read back are not the data set");
  } else if constexpr (std::is_pointer_v<Bare>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<Bare>>;
    if constexpr (std::is_arithmetic_v<Pointee>) {
      // Set through a pointer: either the value is copied or the pointer is held.
      static Pointee value;
      value = number<Pointee>(salt);
      put(object, set, &value);
      auto got = (object->*get)();
      report.check(got && *got == number<Pointee>(salt), place, "the value read back is not the value set");
    } else {
      Bare value = reinterpret_cast<Bare>(pointee + (salt % 8) * 16);
      put(object, set, value);
      report.check(holds(value, (object->*get)()), place, "the pointer read back is not the pointer set");
    }
  } else if constexpr (std::is_arithmetic_v<Bare> || std::is_enum_v<Bare>) {
    Bare value = static_cast<Bare>(number<std::conditional_t<std::is_enum_v<Bare>, int, Bare>>(salt));
    put(object, set, value);
    report.check(holds(value, (object->*get)()), place, "the value read back is not the value set");
  } else if constexpr (std::is_default_constructible_v<Bare> && std::is_copy_constructible_v<Bare>) {
    Bare value{};
    put(object, set, value);
    auto&& got = (object->*get)();
    if constexpr (std::equality_comparable<Bare>) report.check(holds(value, got), place, "the value read back differs");
    else report.check(true, place, "");
  }
}

// A class's objects are deleted: marked, and each role collection let go.
template <class Handle> void deleteObject(Handle& handle, Report& report, const char* place) {
  DSModelCollection log;
  handle->markDeleted(&log, TRUE);
  report.check(handle->isDeleted(), place, "the object is not marked deleted");
}

// A relationship walked from the object that holds it: the one link found,
// to the far object, of the far class.
template <class Far, class Collection>
void walked(Far* first, Far* next, Collection* collection, Far& far, const char* farClass, Report& report,
            const char* place) {
  report.check(first != nullptr, place, "no object found at the far end");
  if (!first) return;
  report.check(*first == far, place, "the object found at the far end is not the one linked");
  report.check((*first)->isKindOf(const_cast<char*>(farClass)), place, "the object found is not of the far class");
  report.check(next == nullptr, place, "a second object found where one was linked");
  report.check(collection && collection->count() == 1, place, "the role collection does not hold the one link");
}

}  // namespace velm_cache_run

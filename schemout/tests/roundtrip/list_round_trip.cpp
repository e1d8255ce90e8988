// The values of list elements survive a set and a get: each number element
// type goes in through its generated setter and through set by name, and
// comes back out of the generated getter's list, floats and doubles included.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <vector>

#include "seqtrip.cpp"

// The schema generator writes the type specs; the round trip needs none.
os_typespec *Lists::get_os_typespec() { return nullptr; }

namespace {

int failures = 0;

// Reads the list back as its setter stored it (Stored) and compares each
// element with what went in.
template <class T, class Stored>
void expectList(const char *name, const os_collection *list, const std::vector<T> &expected) {
  std::vector<T> found;
  if (list) {
    os_cursor c(*list);
    for (void *p = c.first(); p; p = c.next()) found.push_back(static_cast<T>(*static_cast<Stored *>(p)));
  }
  if (found != expected) {
    ++failures;
    std::printf("%s: %zu elements read back, %zu set, or a value changed\n", name, found.size(), expected.size());
  }
}

// What set by name takes for a number that fits in a pointer.
template <class T>
void *asValue(T value) {
  return reinterpret_cast<void *>(static_cast<long>(value));
}

}  // namespace

int main() {
  // Made as the factory makes it: persistent memory, zero-filled.
  Lists &lists = *new (os_segment::of(nullptr), Lists::get_os_typespec()) Lists;
  lists._set_chars('a');
  lists.set("chars", asValue<char>(-7));
  lists._set_flags(1);
  lists.set("flags", asValue<int>(0));
  lists._set_shorts(SHRT_MIN);
  lists.set("shorts", asValue<short>(-3));
  lists._set_ushorts(USHRT_MAX);
  lists.set("ushorts", asValue<unsigned short>(7));
  lists._set_longs(LONG_MIN);
  lists.set("longs", asValue<long>(-5));
  lists._set_ulongs(ULONG_MAX);
  lists.set("ulongs", reinterpret_cast<void *>(ULONG_MAX - 1));
  float f = -1.0e-3f;
  lists._set_floats(2.5f);
  lists.set("floats", &f);
  lists._set_floats(FLT_MAX);
  double d = 123456789.125;
  lists._set_doubles(0.1);
  lists.set("doubles", &d);
  lists._set_doubles(-DBL_MAX);
  lists._set_kinds(7);
  lists.set("kinds", asValue<unsigned long>(9));
  lists._set_bare(42);
  lists.set("bare", asValue<unsigned long>(43));

  expectList<char, unsigned long>("chars", lists._get_chars(), {'a', -7});
  expectList<int, unsigned long>("flags", lists._get_flags(), {1, 0});
  expectList<short, unsigned long>("shorts", lists._get_shorts(), {SHRT_MIN, -3});
  expectList<unsigned short, unsigned long>("ushorts", lists._get_ushorts(), {USHRT_MAX, 7});
  expectList<long, unsigned long>("longs", lists._get_longs(), {LONG_MIN, -5});
  expectList<unsigned long, unsigned long>("ulongs", lists._get_ulongs(), {ULONG_MAX, ULONG_MAX - 1});
  expectList<float, float>("floats", lists._get_floats(), {2.5f, -1.0e-3f, FLT_MAX});
  expectList<double, double>("doubles", lists._get_doubles(), {0.1, 123456789.125, -DBL_MAX});
  expectList<DSEnum, unsigned long>("kinds", lists._get_kinds(), {7, 9});
  expectList<unsigned long, unsigned long>("bare", lists._get_bare(), {42, 43});
  delete &lists;
  if (failures == 0) std::printf("every list element kept its value\n");
  return failures == 0 ? 0 : 1;
}

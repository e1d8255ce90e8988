// Default views for synthetic schemas of 1,000 and 4,000 classes: the whole
// panelseed pass (metadata read, every view built and committed in batches
// of 50), its time, classes per second, elements written and peak memory.
//
// The schema: a tenth-sized set of root part classes under RVPart, the rest
// their subclasses, ten link classes. Each class has plain, internal and
// relationship members; each root refers through a link class to one of its
// own subclasses, so every view nests the referenced class's view once.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bench_support.h"
#include "view_seeder.h"

namespace {

std::string table(const std::string& cls, const std::string& parent, const std::string& rows) {
  return "static ADObject_memberData _attr_" + cls + "[] = {\n" + rows + "  {0,0,0,0,0}\n};\n\n" +
         "static ADObject_metaData _meta_" + cls + "(\n  (cFn *) &" + cls + "::_create,\n  (vFn *) 0,\n" +
         "  (extFn *) 0,\n  \"" + cls + "\",\n  0,\n  \"" + parent + "\",\n  sizeof(" + cls + "),\n  _attr_" + cls +
         "\n);\n\n";
}

std::string row(const std::string& name, const std::string& type, const std::string& link, const std::string& far,
                const std::string& flags) {
  return "  {\"" + name + "\", \"" + type + "\", \"" + link + "\", \"" + far + "\", " + flags + "},\n";
}

// RVPart, ten link classes and `parts` part classes: `classes` in all.
std::string syntheticSchema(int classes) {
  int parts = classes - 11;
  int roots = parts / 10;
  std::string text = table("RVPart", "ADObject", row("adName", "char *", "", "", "ADObject::STAR | ADObject::STDTYPE"));
  for (int k = 0; k < 10; ++k) {
    std::string link = "L" + std::to_string(k);
    text += table(link, "ADLink",
                  row("adSource", "P0", "", "links", "ADObject::STAR") + row("adTarget", "P1", "", "back", "ADObject::STAR") +
                      row("weight", "long", "", "", "ADObject::STDTYPE"));
  }
  for (int i = 0; i < parts; ++i) {
    std::string name = "P" + std::to_string(i);
    std::string rows = row("a", "long", "", "", "ADObject::STDTYPE") + row("b", "char *", "", "", "ADObject::STAR") +
                       row("c", "double", "", "", "0") + row("hidden", "long", "", "", "ADObject::RVINTERNAL") +
                       row("owner", "P" + std::to_string(i / 2), "", "owned", "ADObject::REL | ADObject::CARD_N1");
    if (i < roots) {
      std::string link = "L" + std::to_string(i % 10);
      rows += row("links", "P1", link, "back", "ADObject::REL | ADObject::RELOBJ | ADObject::CARD_MN");
      rows += row("parts", "P" + std::to_string(roots + i), link, "whole",
                  "ADObject::REL | ADObject::RELOBJ | ADObject::CONT | ADObject::PRIM | ADObject::CARD_1N");
    }
    text += table(name, i < roots ? "RVPart" : "P" + std::to_string(i % roots), rows);
  }
  return text;
}

}  // namespace

int main() {
  char folder[] = "/tmp/velmbench-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  for (int classes : {1000, 4000}) {
    std::string metadata = std::string(folder) + "/schema" + std::to_string(classes) + ".cpp";
    std::string schema = syntheticSchema(classes);
    std::FILE* out = std::fopen(metadata.c_str(), "w");
    if (!out) return 1;
    std::fwrite(schema.data(), 1, schema.size(), out);
    std::fclose(out);
    int round = 0;
    Measurement m = measureInChild(3, [&] {
      std::string db = std::string(folder) + "/views" + std::to_string(classes) + "-" + std::to_string(round++) + ".db";
      ::setenv("RV_METADATA", metadata.c_str(), 1);
      zalcore::Kernel kernel(db);
      lumpane::ViewStore store(kernel.database());
      std::FILE* quiet = std::fopen("/dev/null", "w");
      ViewSeeder::Result result = ViewSeeder(kernel, store, quiet).seedViews("*", 50);
      std::fclose(quiet);
      if (round == 1) std::printf("  %zu view elements per run\n", result.elements);
      std::fflush(stdout);
      std::remove(db.c_str());
      return result.partClassFound && result.failed == 0;
    });
    printMeasurement("panelseed " + std::to_string(classes - 11) + " part classes,", classes, "classes", m);
    std::remove(metadata.c_str());
  }
  ::rmdir(folder);
  return 0;
}

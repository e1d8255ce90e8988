// Default views for synthetic schemas of 1,000 and 10,000 classes: the whole
// panelseed pass (metadata read, every view built and committed in batches
// of 50), its time, classes per second, elements written and peak memory;
// beside it plain SQLite inserting the identical rows in the same batches,
// the ratio of the two, and the growth of both from 1,000 to 10,000 classes.
// Both run in children forked from this process: the plain child inherits
// the rows it inserts, the panelseed child only the schema text, so the
// memory the two compare is what each run added to what its child held at
// its start.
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
#include "plain_view_rows.h"
#include "testing/test_files.h"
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

struct Sizes {
  Measurement seeded, plain;
};

Sizes measureSize(const std::string& folder, int classes) {
  constexpr int batchSize = 50;
  std::string metadata = folder + "/schema" + std::to_string(classes) + ".cpp";
  std::string schema = syntheticSchema(classes);
  std::FILE* out = std::fopen(metadata.c_str(), "w");
  if (!out) {
    std::printf("cannot write the metadata file %s\n", metadata.c_str());
    return {};
  }
  std::fwrite(schema.data(), 1, schema.size(), out);
  std::fclose(out);
  std::string kept = folder + "/seeded" + std::to_string(classes) + ".db";
  int round = 0;
  Sizes sizes;
  sizes.seeded = measureInChild(3, [&] {
    std::string db = folder + "/views" + std::to_string(classes) + "-" + std::to_string(round++) + ".db";
    ::setenv("RV_METADATA", metadata.c_str(), 1);
    ViewSeeder::Result result;
    {
      zalcore::Kernel kernel(db);
      lumpane::ViewStore store(kernel.database());
      std::FILE* quiet = std::fopen("/dev/null", "w");
      result = ViewSeeder(kernel, store, quiet).seedViews("*", batchSize);
      std::fclose(quiet);
    }
    if (round == 1) {
      std::printf("  %zu view elements per run\n", result.elements);
      std::fflush(stdout);
      std::rename(db.c_str(), kept.c_str());
    } else {
      std::remove(db.c_str());
    }
    return result.partClassFound && result.failed == 0;
  });
  printMeasurement("panelseed -50, " + std::to_string(classes - 11) + " part classes,", classes, "classes",
                   sizes.seeded, "the pass found no part class or failed on a class");
  if (!sizes.seeded.ok) {
    std::remove(kept.c_str());
    std::remove(metadata.c_str());
    std::printf("plain SQLite: not run, as panelseed failed\n");
    return sizes;
  }
  StoredViewRows rows = readViewRows(kept, batchSize);
  std::remove(kept.c_str());
  round = 0;
  sizes.plain = measureInChild(3, [&] {
    std::string db = folder + "/plain" + std::to_string(classes) + "-" + std::to_string(round++) + ".db";
    bool ok = insertViewRows(db, rows);
    std::remove(db.c_str());
    return ok;
  });
  printMeasurement("plain SQLite, the same " + std::to_string(rows.count()) + " rows in the same batches,", classes,
                   "classes", sizes.plain, "the rows could not be read back or inserted");
  if (sizes.seeded.ok && sizes.plain.ok) {
    std::printf("  %s; peak memory added to what each child held at its start: panelseed %ld "
                "KiB, plain SQLite %ld KiB\n",
                longerSide("panelseed", sizes.seeded.seconds, "plain SQLite", sizes.plain.seconds).c_str(),
                sizes.seeded.peakKb - sizes.seeded.startKb,
                sizes.plain.peakKb - sizes.plain.startKb);
  }
  std::remove(metadata.c_str());
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times the whole panelseed pass (metadata read, every default view built and\n"
                            "committed in batches of 50, into a database in a temporary folder) on\n"
                            "synthetic schemas of 1,000 and 10,000 classes, beside plain SQLite inserting\n"
                            "the identical rows in the same batches: time, classes per second, elements\n"
                            "written, which side took longer, and the growth. Each runs in a child forked from this\n"
                            "process; the plain child inherits the rows it inserts, so the memory compared\n"
                            "is the peak each run added to what its child held at its start.\n",
                            small);
      code >= 0)
    return code;
  testing_support::TempDir folder;
  const int sizes[2] = {small ? 61 : 1000, small ? 211 : 10000};
  Sizes first = measureSize(folder.path(), sizes[0]);
  Sizes second = first.seeded.ok && first.plain.ok ? measureSize(folder.path(), sizes[1]) : Sizes{};
  bool ok = first.seeded.ok && second.seeded.ok && first.plain.ok && second.plain.ok;
  if (ok) {
    printGrowth("panelseed time", sizes[0], sizes[1], "classes", second.seeded.seconds / first.seeded.seconds);
    printGrowth("plain SQLite time", sizes[0], sizes[1], "classes", second.plain.seconds / first.plain.seconds);
  }
  return ok ? 0 : 1;
}

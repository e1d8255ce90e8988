// The random class files of the fixed seeds draw every kind of value of every
// field of every record the reader knows, and every shape of the file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "class_file_families.h"
#include "class_file_format.h"
#include "random_class_file.h"
#include "random_model_seeds.h"

TEST(RandomClassFileCoverage, EveryFieldOfEveryRecordHasRowsAndTheFixedSeedsDrawEveryRow) {
  std::set<std::pair<std::string, int>> fieldsWithRows;
  for (const ClassFileFamily& family : classFileFamilies()) {
    fieldsWithRows.insert({std::string(family.record), family.field});
    const ClsRecordShape* record = findClsRecord(family.record);
    if (family.record == "file") continue;
    EXPECT_TRUE(record && family.field >= 1 && family.field <= record->fieldCount())
        << familyName(family.record, family.field, family.kind) << ": the reader has no such field";
  }
  for (const ClsRecordShape& record : kClsRecords)
    for (int field = 1; field <= record.fieldCount(); ++field)
      EXPECT_TRUE(fieldsWithRows.count({std::string(record.word), field}))
          << record.word << " field " << field << " has no row of the kinds it must take";

  std::set<std::string> drawn;
  for (uint32_t seed : fixedClassFileSeeds()) drawn.merge(familiesOf(randomClassFile(seed)));
  for (const ClassFileFamily& family : classFileFamilies()) {
    const std::string name = familyName(family.record, family.field, family.kind);
    EXPECT_TRUE(drawn.count(name)) << "the fixed seeds never draw " << name;
  }
}

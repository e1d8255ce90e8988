// The checks of how a model's pieces fit together that the emitters rely on
// without looking: what an imbedded member, a relationship's ends, a
// version class, a parameter's default value and a merged inherited method
// must be for the written code to compile.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model_fault.h"
#include "output_names.h"
#include "reserved_names.h"
#include "schema_model.h"

namespace schemout {

// What the checks look up across the whole file, gathered once per model, so
// that a class is checked in time of its own size rather than the file's.
struct ModelIndex {
  explicit ModelIndex(const SchemaModel& model);
  ClassNameSet classNames;                          // of every class of the file
  std::unordered_set<std::string> toolInterfaces;   // that the classes name (adToolInterface)
  // True when the class a comes before the class b in the file.
  bool comesBefore(const ClassRecord& a, const ClassRecord& b) const { return placeOf.at(&a) < placeOf.at(&b); }
  // True when a class named name is cls itself or comes after it in the file.
  bool isDefinedAtOrAfter(const std::string& name, const ClassRecord& cls) const;

private:
  std::unordered_map<const ClassRecord*, size_t> placeOf;
  std::unordered_map<std::string, size_t> lastPlaceOf;  // of each name
};

// Every such fault of the class, appended to faults.
void checkModelShapes(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                      const OutputNames& names, std::vector<ModelFault>& faults);

// Every class and member of the file named like a version class that a
// collector of the file writes, and every two collectors that write one,
// appended to faults. Once per model: it gathers the version classes of
// every class.
void checkVersionClassNames(const SchemaModel& model, const OutputNames& names, std::vector<ModelFault>& faults);

// Every relationship of the file that keeps no data (userData) but that a
// link class or another relationship's far end writes to, appended to
// faults. Once per model: it gathers what every relationship writes to.
void checkRelationshipData(const SchemaModel& model, const OutputNames& names, std::vector<ModelFault>& faults);

}  // namespace schemout

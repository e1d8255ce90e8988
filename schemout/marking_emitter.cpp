// The schema-marking file: includes the header and names every class of the
// module's own DLL for the object database's schema generator.
#include "emit_support.h"
#include "emitters.h"
#include "text_case.h"

namespace schemout {

namespace {

bool isMarked(const ClassRecord& cls, const OutputNames& names) {
  if (hasModifierIgnoringCase(cls.modifiers, "adcp")) return false;
  const std::string* dll = modifierValue(cls.modifiers, "dllname");
  if (!dll) return false;
  if (!names.headerStem.empty() && !equalsIgnoringCase(*dll, names.headerStem)) return false;
  return cls.name.compare(0, 3, "QOB") != 0;
}

void emitLcpClass(TextPrinter& p, const EmitterState& state) {
  p.print("  OS_MARK_SCHEMA_TYPE (%s);\n", state.currentClassName.c_str());
}

}  // namespace

void LcpEmitter::compose(EmitContext& c, TextPrinter& p) {
  EmitterState& s = c.state;
  s.modulePrefix = c.names.modulePrefix;
  s.currentClassName.clear();
  printBanner(p, "ObjectStore LCP definition for user defined classes.", c.names.headerStem);
  p.print("#include <ostore/ostore.hh>\n");
  p.print("#include <ostore/coll.hh>\n");
  p.print("#include <ostore/manschem.hh>\n\n");
  p.print("#include \"%s\"\n", c.names.headerFile.c_str());
  p.print("\n");
  p.print("void dummy() {\n");
  for (const ClassRecord& cls : c.model.classes) {
    s.currentClassName = cls.name;
    if (!isMarked(cls, c.names)) continue;
    s.currentParentName = cls.parent ? cls.parent->name : std::string();
    setupVersionState(cls, s);
    emitLcpClass(p, s);
    if (isCollectorClassMode(s)) {
      beginVersionPass(s);
      emitLcpClass(p, s);
      beginCollectorPass(s);
    }
  }
  p.print("}\n");
}

}  // namespace schemout

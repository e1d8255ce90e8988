// The schema-marking file: includes the header and names every class of the
// module's own DLL for the object database's schema generator.
#include "emit_support.h"
#include "emitters.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// A class is marked only when it has no adcp modifier, has a dllname modifier whose value matches
// the header stem ignoring case, and has a name that does not begin with "QOB" (case-sensitive).
// An empty stem lets any dllname pass. Example: dllname "Abc" passes with stem "abc" and fails
// with stem "xyz".
bool isMarked(const ClassRecord& cls, const OutputNames& names) {
  if (hasModifierIgnoringCase(cls.modifiers, modifier::kAdcp)) return false;
  const std::string* dll = modifierValue(cls.modifiers, modifier::kDllname);
  if (!dll) return false;
  if (!names.headerStem.empty() && !equalsIgnoringCase(*dll, names.headerStem)) return false;
  return cls.name.compare(0, 3, "QOB") != 0;
}

void emitLcpClass(TextPrinter& out, const EmitterState& state) {
  out.print("  OS_MARK_SCHEMA_TYPE (%s);\n", state.currentClassName.c_str());
}

}  // namespace

void LcpEmitter::compose(EmitContext& context, TextPrinter& out) {
  EmitterState& s = context.state;
  s.modulePrefix = context.names.modulePrefix;
  s.currentClassName.clear();
  printBanner(out, "ObjectStore LCP definition for user defined classes.", context.names.headerStem);
  out.print("#include <ostore/ostore.hh>\n");
  out.print("#include <ostore/coll.hh>\n");
  out.print("#include <ostore/manschem.hh>\n\n");
  out.print("#include \"%s\"\n", context.names.headerFile.c_str());
  out.print("\n");
  // The marks are statements, so they go inside one function body that the brace after the loop
  // closes; with no marked class the body stays empty.
  out.print("void dummy() {\n");
  for (const ClassRecord& cls : context.model.classes) {
    s.currentClassName = cls.name;
    if (!isMarked(cls, context.names)) continue;
    s.currentParentName = cls.parent ? cls.parent->name : std::string();
    setupVersionState(cls, s);
    emitLcpClass(out, s);
    // emitLcpClass prints currentClassName, so a collector class gets a second line naming
    // whatever beginVersionPass leaves in the state; beginCollectorPass follows before the next
    // class is read.
    if (isCollectorClassMode(s)) {
      beginVersionPass(s);
      emitLcpClass(out, s);
      beginCollectorPass(s);
    }
  }
  out.print("}\n");
}

}  // namespace schemout

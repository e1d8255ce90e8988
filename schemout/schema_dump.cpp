// The model dump.
#include "schema_dump.h"

#include "text_printer.h"

namespace schemout {

// Each byte is read as unsigned char, so bytes of 0x80 and above fall into the hex case as two
// digits instead of comparing as negative values. For example, byte 0xE9 becomes \xe9 and a tab
// becomes \t.
std::string quotedText(const std::string& text) {
  std::string q = "\"";
  for (unsigned char c : text) {
    // A quote or backslash gets a backslash before it, so a"b is written as "a\"b".
    if (c == '"' || c == '\\') q += '\\', q += static_cast<char>(c);
    else if (c == '\t') q += "\\t";
    else if (c == '\n') q += "\\n";
    else if (c < 0x20 || c >= 0x7f) q += formatText("\\x%02x", c);
    else q += static_cast<char>(c);
  }
  return q + "\"";
}

namespace {

std::string quoted(const std::string& text) { return quotedText(text); }
// An absent text prints as a bare none without quotes, which keeps it apart from an empty text
// printed as "".
std::string quoted(const OptionalText& text) { return text ? quotedText(*text) : "none"; }

void dumpModifiers(TextPrinter& out, const ModifierList& list, const char* indent) {
  for (const ModifierRecord& m : list)
    out.print("%smodifier %s %s\n", indent, quoted(m.name).c_str(), quoted(m.value).c_str());
}

const char* directionName(Direction d) {
  switch (d) {
    case Direction::In: return "in";
    case Direction::Out: return "out";
    case Direction::InOut: return "inout";
  }
  // Reached only for a value outside the three enumerators, such as one cast from an int.
  return "?";
}

}  // namespace

// Each class is written in a fixed order: header line, typedefs, attributes with their modifiers,
// methods with their parameters and then modifiers, class modifiers, and passthrus. Nesting is
// shown by two spaces per level, and an absent module name prints none.
std::string dumpModel(const SchemaModel& model) {
  TextPrinter p;
  p.print("module %s\n", quoted(model.moduleName).c_str());
  for (const TypedefRecord& t : model.moduleTypedefs)
    p.print("module-typedef %s %s\n", quoted(t.typeText).c_str(), quoted(t.name).c_str());
  for (const ClassRecord& c : model.classes) {
    // The parent appears by its name only, so two classes that share a name cannot be told apart
    // here.
    p.print("class %s line %d parent %s\n", quoted(c.name).c_str(), c.line,
            c.parent ? quoted(c.parent->name).c_str() : "none");
    for (const TypedefRecord& t : c.typedefs)
      p.print("  typedef %s %s\n", quoted(t.typeText).c_str(), quoted(t.name).c_str());
    for (const AttributeRecord& a : c.attributes) {
      p.print("  attribute %s %s%s%s\n", quoted(a.typeText).c_str(), quoted(a.name).c_str(),
              a.readOnly ? " readonly" : "", a.inherited ? " inherited" : "");
      dumpModifiers(p, a.modifiers, "    ");
    }
    for (const MethodRecord& m : c.methods) {
      p.print("  method %s %s%s\n", quoted(m.returnType).c_str(), quoted(m.name).c_str(),
              m.inherited ? " inherited" : "");
      for (const ParameterRecord& q : m.parameters)
        p.print("    parameter %s %s %s\n", directionName(q.direction), quoted(q.typeText).c_str(),
                quoted(q.name).c_str());
      dumpModifiers(p, m.modifiers, "    ");
    }
    dumpModifiers(p, c.modifiers, "  ");
    for (const PassthruRecord& t : c.passthrus)
      p.print("  passthru %s %s %s\n", quoted(t.section).c_str(), quoted(t.position).c_str(),
              quoted(t.text).c_str());
  }
  return p.take();
}

}  // namespace schemout

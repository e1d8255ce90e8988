// The metadata tables of a class: the member table, the metadata object and
// classMetaData, which links the metadata to its parent's on first use. The
// kernel reads these tables back as text, so their form is fixed to the byte.
#include "body_class.h"

namespace schemout {

namespace {

// The names of the member's flags from bit 0 up, without ATTRIB and RELMINMAX,
// joined by " | ", and the row's closing.
void printFlags(TextPrinter& p, uint32_t flags) {
  flags &= ~uint32_t{ATTRIB | RELMINMAX};
  const char* separator = "";
  for (size_t bit = 0; bit < memberFlagNames.size(); ++bit) {
    if (!(flags & (uint32_t{1} << bit))) continue;
    p.print("%s%.*s", separator, static_cast<int>(memberFlagNames[bit].size()), memberFlagNames[bit].data());
    separator = " | ";
  }
  p.print("%s},\n", *separator ? "" : "0");
}

}  // namespace

void emitMetaTables(BodyClass& b) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const std::string parent = b.cls.parent->name == "QOBObject" ? std::string("ADObject") : b.cls.parent->name;
  p.print("static ADObject_memberData _attr_%s[] = {\n", cls);
  ScopedValue source = splitScopedValue(b.value("adSource"));
  if (!source.className.empty())
    p.print("  {\"adSource\", \"%s\", \"\", \"%s\", ADObject::STAR},\n", source.className.c_str(), source.member.c_str());
  ScopedValue target = splitScopedValue(b.value("adTarget"));
  if (!target.className.empty())
    p.print("  {\"adTarget\", \"%s\", \"\", \"%s\", ADObject::STAR},\n", target.className.c_str(), target.member.c_str());
  for (const MemberDescriptor& d : b.members) {
    if (d.inherited) continue;
    const char* type = typeIs(d, "ADRoleCollection") ? "os_set" : d.typeName.c_str();
    p.print("  {\"%s\", \"%s\", \"%s\", \"%s\", ", d.memberName.c_str(), type, d.has(RELOBJ) ? d.linkClass.c_str() : "",
            d.targetMember.c_str());
    printFlags(p, d.flags);
  }
  p.print("  {0,0,0,0,0}\n};\n\n");
  const std::string extent = b.extent();
  p.print("static ADObject_metaData _meta_%s(\n", cls);
  p.print("  (cFn *) &%s::_create,\n", cls);
  if (b.collectorMode) p.print("  (vFn *) &%s::_create,\n", b.versionName.c_str());
  else p.print("  (vFn *) 0,\n");
  if (extent != "none") p.print("  (extFn *) &%s::get_classExtent,\n", cls);
  else p.print("  (extFn *) 0,\n");
  p.print("  \"%s\",\n", cls);
  if (b.collectorMode) p.print("  \"%s\",\n", b.versionName.c_str());
  else p.print("  0,\n");
  p.print("  \"%s\",\n", parent.c_str());
  p.print("  sizeof(%s),\n", cls);
  p.print("  _attr_%s\n", cls);
  p.print(");\n\n");
  p.print("ADObject_metaData *%s::classMetaData () const {\n", cls);
  p.print("  if (!_meta_%s.parentData) _meta_%s.parentData = %s::classMetaData();\n", cls, cls, parent.c_str());
  p.print("  return &_meta_%s;\n}\n\n", cls);
}

}  // namespace schemout

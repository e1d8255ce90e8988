// The metadata tables of a class: the member table, the metadata object and
// classMetaData, which links the metadata to its parent's on first use. The
// kernel reads these tables back as text, so their form is fixed to the byte.
#include "body_class.h"

namespace schemout {

namespace {

// The names of the member's flags from bit 0 up, without ATTRIB and RELMINMAX,
// joined by " | ", and the row's closing.
void printFlags(TextPrinter& out, uint32_t flags) {
  flags &= ~uint32_t{ATTRIB | RELMINMAX};
  const char* separator = "";
  for (size_t bit = 0; bit < memberFlagNames.size(); ++bit) {
    if (!(flags & (uint32_t{1} << bit))) continue;
    out.print("%s%.*s", separator, static_cast<int>(memberFlagNames[bit].size()), memberFlagNames[bit].data());
    separator = " | ";
  }
  out.print("%s},\n", *separator ? "" : "0");
}

}  // namespace

void emitMetaTables(BodyClass& body) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const std::string parent = body.cls.parent->name == "QOBObject" ? std::string("ADObject") : body.cls.parent->name;
  out.print("static ADObject_memberData _attr_%s[] = {\n", cls);
  ScopedValue source = splitScopedValue(body.value("adSource"));
  if (!source.className.empty())
    out.print("  {\"adSource\", \"%s\", \"\", \"%s\", ADObject::STAR},\n", source.className.c_str(),
              source.member.c_str());
  ScopedValue target = splitScopedValue(body.value("adTarget"));
  if (!target.className.empty())
    out.print("  {\"adTarget\", \"%s\", \"\", \"%s\", ADObject::STAR},\n", target.className.c_str(),
              target.member.c_str());
  for (const MemberDescriptor& member : body.members) {
    if (member.inherited) continue;
    const char* type = typeIs(member, "ADRoleCollection") ? "os_set" : member.typeName.c_str();
    out.print("  {\"%s\", \"%s\", \"%s\", \"%s\", ", member.memberName.c_str(), type,
              member.has(RELOBJ) ? member.linkClass.c_str() : "", member.targetMember.c_str());
    printFlags(out, member.flags);
  }
  out.print("  {0,0,0,0,0}\n};\n\n");
  const std::string extent = body.extent();
  out.print("static ADObject_metaData _meta_%s(\n", cls);
  out.print("  (cFn *) &%s::_create,\n", cls);
  if (body.collectorMode) out.print("  (vFn *) &%s::_create,\n", body.versionName.c_str());
  else out.print("  (vFn *) 0,\n");
  if (extent != "none") out.print("  (extFn *) &%s::get_classExtent,\n", cls);
  else out.print("  (extFn *) 0,\n");
  out.print("  \"%s\",\n", cls);
  if (body.collectorMode) out.print("  \"%s\",\n", body.versionName.c_str());
  else out.print("  0,\n");
  out.print("  \"%s\",\n", parent.c_str());
  out.print("  sizeof(%s),\n", cls);
  out.print("  _attr_%s\n", cls);
  out.print(");\n\n");
  out.print("ADObject_metaData *%s::classMetaData () const {\n", cls);
  out.print("  if (!::_meta_%s.parentData) ::_meta_%s.parentData = %s::classMetaData();\n", cls, cls, parent.c_str());
  out.print("  return &::_meta_%s;\n}\n\n", cls);
}

}  // namespace schemout

// Banner, comment boxes, object factory and registration.
#include "cache_frame.h"

#include <map>
#include <string>
#include <vector>

#include "cache_model.h"
#include "cache_types.h"

namespace cachegen {

// The name is copied into a std::string because a string_view need not end in a null, and %s needs
// one.
void writeBanner(const CacheText& out, std::string_view moduleName, bool userVariant) {
  std::string module(moduleName);
  out.print("/**************************************************************************\n");
  out.print("*\n");
  out.print("*  Velmora cache class library\n");
  out.print("*\n");
  out.print("*  <FeatureNumber>\n");
  out.print("*\n");
  out.print("*  Description:\n");
  out.print("*  ------------\n");
  out.print("*  Implementation support for classes defined in %s.idl\n", module.c_str());
  out.print("*\n");
  if (!userVariant) {
    out.print("*  NOTE: This C++ file is GENERATED! Do NOT modify direct.\n");
    out.print("*  See source file %s.idl\n", module.c_str());
    out.print("*\n");
  }
  out.print("**************************************************************************/\n\n");
}

// %*s pads the empty string to indent blanks: an indent of 3 puts three spaces before the slashes.
void openCommentBox(const CacheText& out, int indent) {
  out.print("%*s/**************************************\n", indent, "");
}

void closeCommentBox(const CacheText& out, int indent) {
  out.print("%*s**************************************/\n", indent, "");
}

// Each line is added as it stands, so every line must carry its own leading "*" and trailing
// newline.
void writeCommentBox(const CacheText& out, int indent, std::initializer_list<const char*> lines) {
  openCommentBox(out, indent);
  for (const char* line : lines) out.add(line);
  closeCommentBox(out, indent);
}

namespace {

// One row per class: its name, its parent and its _<name>_attributeTable. writeAttributeTable
// defines that table as static in the code file, so this table has to follow all the classes. With
// parentsPrefixed, one leading "_" is dropped: "_ADObject" becomes "ADObject". The 0,0,0 row ends
// the table.
void writeClassTable(const CacheText& out, const ModuleNode& module, bool parentsPrefixed) {
  out.print("static ClassStruct classStructTbl[]={\n");
  for (const ClassNode* cls : ListOf<ClassNode>(module.classes)) {
    const char* parent = cls->parentName;
    if (parentsPrefixed && parent[0] == '_') ++parent;
    out.print("\"%s\", \"%s\", _%s_attributeTable,\n", cls->name, parent, cls->name);
  }
  out.print("0,0,0 };\n\n");
}

// The factory's cases. Classes whose names hash alike share one case, which
// tells them apart by name; every other class has a case of its own.
void writeFactoryCases(const CacheText& out, const ModuleNode& module) {
  // Classes are grouped by classKey. keysInOrder keeps the order in which each key first appears,
  // so the cases follow the module's class order instead of the map's sorted key order.
  std::map<int, std::vector<const ClassNode*>> byKey;
  std::vector<int> keysInOrder;
  for (const ClassNode* cls : ListOf<ClassNode>(module.classes)) {
    auto& group = byKey[classKey(cls->name)];
    if (group.empty()) keysInOrder.push_back(classKey(cls->name));
    group.push_back(cls);
  }
  for (int key : keysInOrder) {
    const auto& group = byKey[key];
    // A key held by one class needs no name test: the case creates that class directly.
    if (group.size() == 1) {
      out.print("      case %d:\t //%s\n", key, group[0]->name);
      out.print("         pObj=new %s(vstr, id);\n", group[0]->name);
      out.print("         break;\n");
      continue;
    }
    // A shared case lists every name in its comment line, then tells the classes apart with an if
    // / else-if chain on strcmp. A name that matches none leaves pObj NULL.
    out.print("      case %d:\t //%s", key, group[0]->name);
    for (size_t i = 1; i < group.size(); ++i) out.print(", %s", group[i]->name);
    out.print("\n");
    for (size_t i = 0; i < group.size(); ++i) {
      out.print("         %sif (!::strcmp(strClassName, \"%s\"))\n", i ? "else " : "", group[i]->name);
      out.print("            pObj=new %s(vstr, id);\n", group[i]->name);
    }
    out.print("         break;\n");
  }
}

}  // namespace

// The generated switch runs on DSRegistrar::hashFn of the class name, while the case labels come
// from classKey. A class is found only when both give the same value for its name.
void writeObjectFactory(const CacheText& out, const ModuleNode& module, bool prototypeOnly, bool parentsPrefixed) {
  if (prototypeOnly) {
    out.print("static ADObject* objFactory(char *strClassName, char *vstr,\n");
    out.print("\t\tDSUserObjectName& id);\n\n");
    return;
  }
  writeClassTable(out, module, parentsPrefixed);
  out.print("static ADObject* objFactory(char *strClassName, char *vstr,\n");
  out.print("\t\tDSUserObjectName& id)\n{\n");
  out.print("ADObject *pObj=NULL;\n");
  out.print("   switch (DSRegistrar::hashFn(strClassName))\n      {\n");
  writeFactoryCases(out, module);
  out.print("      default:\n");
  out.print("         break;\n");
  out.print("      }\n");
  out.print("   return pObj;\n}\n\n");
  // Under __UNIX__, registration waits for a call of RV_Init, which is exported with C linkage.
  // Elsewhere a static DSRegistration object registers the factory and table while statics are
  // initialized.
  out.print("#ifdef __UNIX__\n");
  out.print("extern \"C\" {\n");
  out.print("   void RV_Init() {\n");
  out.print("            new DSRegistration((POBJFACTORYFN)&objFactory, (ClassStruct *)classStructTbl, \"%s\");\n",
            module.name);
  out.print("   }\n");
  out.print("}\n");
  out.print("#else\n");
  out.print("static DSRegistration regData((POBJFACTORYFN)&objFactory, (ClassStruct *)classStructTbl, \"%s\");\n\n",
            module.name);
  out.print("#endif\n");
}

}  // namespace cachegen

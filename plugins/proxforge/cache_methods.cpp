// Declarations and bodies of the user's methods, with the request twins.
#include <cstring>
#include <string>
#include <vector>

#include "cache_class.h"
#include "meta_flags.h"
#include "cache_types.h"

namespace cachegen {

namespace {

struct Parameter {
  std::string type;
  const char* name;
};

void writeSignature(const CacheText& header, const CacheText& body, const CacheText& forward, const MethodNode& method,
                    const std::vector<Parameter>& params, const char* className) {
  std::string returnType = convertedType(method.returnType);
  if (method.mask & MM_VIRTUAL)
    header.print("   virtual ");
  else if (method.mask & MM_STATIC)
    header.print("   static ");
  else
    header.print("   ");
  std::string name = method.name;
  if ((method.mask & MM_TRIMNAME) && !name.empty()) name.pop_back();
  const char* mark = method.mask & MM_RETURNREF ? "&" : "";
  header.print("%s%s %s( ", returnType.c_str(), mark, name.c_str());
  body.print("%s%s _%s::%s( ", returnType.c_str(), mark, className, name.c_str());
  for (size_t i = 0; i < params.size(); ++i) {
    const char* separator = i ? "," : "";
    header.print("%s%s %s", separator, params[i].type.c_str(), params[i].name);
    body.print("%s%s %s", separator, params[i].type.c_str(), params[i].name);
  }
  header.print(");\n");
  if (!body.present()) return;
  body.print(")\n{");
  if (body == forward) {
    body.print(std::strcmp(method.returnType, "void") == 0 ? "\n  this->%s (" : "\n  return this->%s (", method.name);
    for (size_t i = 1; i < params.size(); ++i) body.print("%s%s", i > 1 ? ", " : "", params[i].name);
    body.print(");\n");
  }
  body.print("\n}\n\n");
}

}  // namespace

void writeMethod(const CacheText& header, const CacheText& body, const CacheText& forward, const MethodNode& method,
                 const char* className) {
  std::vector<Parameter> params;
  for (const MethodParamNode* param : ListOf<MethodParamNode>(method.params))
    params.push_back({convertedType(param->typeName), param->name});
  if ((method.mask & MM_REQUEST) && !(body == forward)) {
    std::vector<Parameter> twin{{convertedType("DSRequest*"), "req"}};
    twin.insert(twin.end(), params.begin(), params.end());
    writeSignature(header, forward, forward, method, twin, className);
  }
  writeSignature(header, body, forward, method, params, className);
}

}  // namespace cachegen

// Declarations and bodies of the user's methods, with the request twins.
#include <cstring>
#include <string>
#include <vector>

#include "cache_class.h"
#include "cache_signatures.h"
#include "cache_types.h"
#include "meta_flags.h"
#include "parameter_names.h"

namespace cachegen {

namespace {

struct Parameter {
  std::string type;
  std::string name;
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
  std::string name = declaredMethodName(method);
  const char* mark = method.mask & MM_RETURNREF ? "&" : "";
  header.print("%s%s %s( ", returnType.c_str(), mark, name.c_str());
  body.print("%s%s _%s::%s( ", returnType.c_str(), mark, className, name.c_str());
  for (size_t i = 0; i < params.size(); ++i) {
    const char* separator = i ? "," : "";
    header.print("%s%s %s", separator, params[i].type.c_str(), params[i].name.c_str());
    body.print("%s%s %s", separator, params[i].type.c_str(), params[i].name.c_str());
  }
  header.print(");\n");
  if (!body.present()) return;
  body.print(")\n{");
  if (body == forward) {
    // A static member has no object to call through; the call names the
    // method as the class declares it, trimmed or not.
    bool isStatic = (method.mask & MM_STATIC) && !(method.mask & MM_VIRTUAL);
    body.print(std::strcmp(method.returnType, "void") == 0 ? "\n  %s%s (" : "\n  return %s%s (", isStatic ? "" : "this->",
               name.c_str());
    for (size_t i = 1; i < params.size(); ++i) body.print("%s%s", i > 1 ? ", " : "", params[i].name.c_str());
    body.print(");\n");
  }
  body.print("\n}\n\n");
}

// A parameter as the signature declares it: a parameter passed by reference
// carries the mark that its type text may lack, and one the model leaves
// unnamed is named by its position, so that a request twin can pass it on.
Parameter signatureParameter(const MethodNode& method, const MethodParamNode& param) {
  return {cacheParameterType(param), parameterCodeName(method, param)};
}

// The request twin's own first parameter, "req" unless the method already has a parameter of that name.
std::string requestParameterName(const std::vector<Parameter>& params) {
  std::string name = "req";
  auto taken = [&] {
    for (const Parameter& param : params)
      if (param.name == name) return true;
    return false;
  };
  while (taken()) name += '_';
  return name;
}

}  // namespace

std::string declaredMethodName(const MethodNode& method) { return cacheMethodName(method); }

void writeMethod(const CacheText& header, const CacheText& body, const CacheText& forward, const MethodNode& method,
                 const char* className) {
  std::vector<Parameter> params;
  for (const MethodParamNode* param : ListOf<MethodParamNode>(parametersOf(method)))
    params.push_back(signatureParameter(method, *param));
  if ((method.mask & MM_REQUEST) && !(body == forward)) {
    std::vector<Parameter> twin{{convertedType("DSRequest*"), requestParameterName(params)}};
    twin.insert(twin.end(), params.begin(), params.end());
    writeSignature(header, forward, forward, method, twin, className);
  }
  writeSignature(header, body, forward, method, params, className);
}

}  // namespace cachegen

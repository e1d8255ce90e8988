// The shape rules of the cache C++: classes, parents, end functions, types
// and the classes relationships lead through.
#include "model_shape_check.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "cache_signatures.h"
#include "code_names.h"
#include "cpp_identifier.h"
#include "meta_flags.h"
#include "model_check.h"
#include "parent_modules.h"

namespace {

template <typename Record>
std::vector<const Record*> recordList(const NodeList* list) {
  std::vector<const Record*> records;
  for (const NodeList* node = list ? list->next : nullptr; node; node = node->next)
    if (node->data) records.push_back(static_cast<const Record*>(node->data));
  return records;
}

std::string quote(std::string_view text) { return "\"" + printableName(text) + "\""; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// True when the word stands whole in text.
bool holdsWord(std::string_view text, std::string_view word) {
  const std::vector<std::string_view> words = codeWordsOf(text);
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The code writes a parameter's or a return type before its name: an array
// bound or "..." would have to stand after it.
std::string declaredTypeProblem(std::string_view type) {
  if (type.find('[') == std::string_view::npos && type.find(']') == std::string_view::npos &&
      type.find("...") == std::string_view::npos)
    return {};
  return quote(type) + " holds an array bound or \"...\", which C++ takes only after a name, and the code writes the "
         "type before the name; use a pointer or a type of its own (an HPP_PASS typedef)";
}

// The classes of the module that the class needs defined before its own
// definition: its parent and the classes its attributes hold by value.
class DefinitionOrder {
public:
  explicit DefinitionOrder(const ModuleNode& module) : classes_(recordList<ClassNode>(module.classes)) {
    for (const ClassNode* cls : classes_) byName_.emplace(fieldText(cls->name), cls);
  }

  std::vector<const ClassNode*> order() {
    for (const ClassNode* cls : classes_) visit(cls);
    return std::move(order_);
  }
  // The first class found to depend on itself, or null.
  const ClassNode* cycle() {
    order();
    return cycle_;
  }

private:
  std::vector<const ClassNode*> needs(const ClassNode& cls) const {
    std::vector<const ClassNode*> found;
    auto add = [&](std::string_view name) {
      // A class may hold itself by value: its handle class comes before it.
      auto at = byName_.find(trim(name));
      if (at != byName_.end() && at->second != &cls) found.push_back(at->second);
    };
    add(fieldText(cls.parentName));
    for (const AttrNode* attr : recordList<AttrNode>(cls.attributes)) {
      std::string_view type = trim(attr->typeName);
      while (type.ends_with('&')) type = trim(type.substr(0, type.size() - 1));
      add(type);
    }
    return found;
  }

  void visit(const ClassNode* cls) {
    if (done_.count(cls)) return;
    if (!visiting_.insert(cls).second) {
      if (!cycle_) cycle_ = cls;
      return;
    }
    for (const ClassNode* needed : needs(*cls)) visit(needed);
    visiting_.erase(cls);
    done_.insert(cls);
    order_.push_back(cls);
  }

  std::vector<const ClassNode*> classes_;
  std::map<std::string, const ClassNode*, std::less<>> byName_;  // the first class of each name
  std::set<const ClassNode*> visiting_, done_;
  std::vector<const ClassNode*> order_;
  const ClassNode* cycle_ = nullptr;
};

class ShapeCheck {
public:
  explicit ShapeCheck(const ModuleNode& module)
      : module_(module), inBaseModule_(isBaseModule(fieldText(module.name))) {
    for (const ClassNode* cls : recordList<ClassNode>(module.classes)) {
      classes_.emplace(fieldText(cls->name));
      byName_.emplace(fieldText(cls->name), cls);
    }
    for (const ClassNode* cls : classesInDefinitionOrder(module)) definedAt_.emplace(cls, definedAt_.size());
    for (const TextNode* forward : recordList<TextNode>(module.forwards))
      if (forward->text) forwards_.insert(forwardedClassName(forward->text));
    for (const TextNode* text : recordList<TextNode>(module.cacheHeaderPassthru))
      if (text->text && std::strstr(text->text, "#include")) headerIncludes_ = true;
  }

  ModelProblem problem() {
    std::set<std::string> seen;
    for (const ClassNode* cls : recordList<ClassNode>(module_.classes)) {
      const std::string_view name = fieldText(cls->name);
      place_ = "class " + quote(name);
      if (std::string why = classNameShapeProblem(name); !why.empty()) return {place_ + ": the name " + why, cls};
      // Only the kernel's own modules write the kernel's classes.
      if (!inBaseModule_ && isKernelClassDefinedWhole(name, CodeRoad::Cache))
        return {place_ + ": the name is the kernel's class that the cache services' headers define, which the "
                         "written code includes, so the class would be defined twice; name the class apart",
                cls};
      if (!seen.emplace(name).second)
        return {place_ + ": an earlier class of the module has this name already; each class needs a name of its own",
                cls};
      if (std::string problem = parentProblem(*cls); !problem.empty()) return {place_ + ": " + problem, cls};
      if (ModelProblem problem = membersProblem(*cls); !problem.text.empty()) return problem;
      if (ModelProblem problem = signaturesProblem(*cls); !problem.text.empty()) return problem;
    }
    if (const ClassNode* cls = DefinitionOrder(module_).cycle())
      return {"class " + quote(fieldText(cls->name)) +
                  ": it derives from or holds by value a class that derives from or holds it in turn; hold one of "
                  "them by pointer, or break the chain of parents",
              cls};
    return {};
  }

private:
  // Whether the code sees the whole class: one of the module's or a kernel
  // class that the cache headers define.
  bool seesWhole(std::string_view name) const {
    return classes_.count(name) || (isKernelClassDefinedWhole(name, CodeRoad::Cache) && !hiddenByOwnHeader(name));
  }

  // The global module's header stands in for the services' header of its
  // name, and with it for the kernel classes that header defines.
  bool hiddenByOwnHeader(std::string_view name) const {
    return isGlobalModule(fieldText(module_.name)) && !classes_.count(name) && isKernelClassOfGlobalHeader(name);
  }

  // Only a forward record declares it, and nothing in the header's own text
  // may bring in its definition.
  bool onlyForwarded(std::string_view name) const {
    return !seesWhole(name) && !headerIncludes_ && forwards_.count(name);
  }

  std::string parentProblem(const ClassNode& cls) const {
    const std::string_view parent = fieldText(cls.parentName);
    if (trim(parent).empty())
      return "the parent class is missing; write the class it derives from, such as ADObject";
    if (parent == fieldText(cls.name)) return "the class derives from itself; write the class it derives from";
    if (seesWhole(parent) || (forwards_.count(parent) && headerIncludes_)) return {};
    // A parent held by another subsystem comes whole with that subsystem's header.
    if (const std::string_view held = fieldText(cls.parentModule); !held.empty() && held != fieldText(module_.name))
      return {};
    if (hiddenByOwnHeader(parent))
      return "the parent class " + quote(parent) + " is the kernel's class that the cache services' header " +
             std::string(fieldText(module_.name)) +
             "_.hpp defines, and the module's own header of that name stands in for it; "
             "define the class in the module, or derive from ADObject";
    if (forwards_.count(parent))
      return "the parent class " + quote(parent) +
             " is only declared by a forward record, and the code derives from its definition; include the header "
             "of its module with an HPP_PASS record, or derive from a class of the module or of the kernel";
    return "the parent class " + quote(parent) +
           " is neither a class of the module nor one of the kernel's; define it in the module or derive from "
           "ADObject";
  }

  std::string relationshipClassProblem(const RelNode& rel, const char* what) const {
    const std::string_view link = fieldText(rel.relClassName);
    if (!onlyForwarded(link)) return {};
    return std::string(what) + " " + quote(link) +
           " is only declared by a forward record of another module, and the code needs its definition; include "
           "the header of its module with an HPP_PASS record, or link through a class of the module";
  }

  ModelProblem membersProblem(const ClassNode& cls) const {
    const std::string_view endFunction = fieldText(cls.termFuncName);
    for (const AttrNode* attr : recordList<AttrNode>(cls.attributes)) {
      const std::string at = place_ + ", attribute " + quote(fieldText(attr->name));
      if (std::string why = attributeTypeProblem(attr->typeName); !why.empty()) return {at + ": the type " + why, attr};
      if (!endFunction.empty() && endFunction == fieldText(attr->name))
        return {at + ": the class's end function has this name already; name the end function apart", attr};
    }
    for (const MethodNode* method : recordList<MethodNode>(cls.methods)) {
      const std::string at = place_ + ", method " + quote(fieldText(method->name));
      if (std::string why = returnTypeProblem(method->returnType); !why.empty())
        return {at + ": the return type " + why, method};
      if (!endFunction.empty() && endFunction == fieldText(method->name))
        return {at + ": the class's end function has this name already, and the code declares it apart; name the "
                     "end function apart",
                method};
    }
    for (const RelNode* rel : recordList<RelNode>(cls.relationships))
      if (std::string why = relationshipClassProblem(*rel, "the relationship class"); !why.empty())
        return {place_ + ", relationship " + quote(fieldText(rel->name)) + ": " + why, rel};
    for (const RelNode* end : {cls.sourceEnd, cls.targetEnd})
      if (end)
        if (std::string why = relationshipClassProblem(*end, "the class of the end"); !why.empty())
          return {place_ + ", end " + quote(fieldText(end->name)) + ": " + why, end};
    return {};
  }

  // Two declarations of one name in the class that C++ cannot tell apart
  // (a request method's twin among them), and a method over a virtual one
  // of an ancestor of the module that a static one or another return type
  // cannot take the place of.
  ModelProblem signaturesProblem(const ClassNode& cls) const {
    std::map<std::string, const MethodNode*> declared;  // name(parameter types) -> the method declaring it
    for (const MethodNode* method : recordList<MethodNode>(cls.methods)) {
      // The cache code leaves the server code's constructor out.
      if (isConstructorMethod(fieldText(method->name), fieldText(cls.name), method->mask)) continue;
      const std::string at = place_ + ", method " + quote(fieldText(method->name));
      if (std::string why = declaredTypeProblem(method->returnType); !why.empty())
        return {at + ": the return type " + why, method};
      for (const MethodParamNode* param : recordList<MethodParamNode>(method->params))
        if (std::string why = declaredTypeProblem(param->typeName); !why.empty())
          return {at + ", parameter " + quote(fieldText(param->name)) + ": the type " + why, param};
      const std::string name = cacheMethodName(*method);
      for (bool request : {false, true}) {
        if (request && !(method->mask & MM_REQUEST)) continue;
        const std::string signature = name + "(" + cacheParameterKey(*method, request) + ")";
        if (auto [earlier, fresh] = declared.emplace(signature, method); !fresh)
          return {at + ": it is declared in code as " + quote(signature) + ", as the method " +
                      quote(fieldText(earlier->second->name)) +
                      " before it is, and C++ cannot tell the two apart; give it other parameters or another name",
                  method};
      }
      if (std::string why = overVirtualProblem(cls, *method, name); !why.empty()) return {at + ": " + why, method};
    }
    return {};
  }

  // The first ancestor of the module that declares the method's name and
  // parameters virtual: the method overrides it.
  std::string overVirtualProblem(const ClassNode& cls, const MethodNode& method, const std::string& name) const {
    const std::string parameters = cacheParameterKey(method, false);
    std::set<const ClassNode*> seen{&cls};
    for (auto at = byName_.find(fieldText(cls.parentName)); at != byName_.end() && seen.insert(at->second).second;
         at = byName_.find(fieldText(at->second->parentName)))
      for (const MethodNode* base : recordList<MethodNode>(at->second->methods)) {
        if (!(base->mask & MM_VIRTUAL) || cacheMethodName(*base) != name || cacheParameterKey(*base, false) != parameters)
          continue;
        const std::string owner = quote(fieldText(at->second->name));
        if ((method.mask & MM_STATIC) && !(method.mask & MM_VIRTUAL))
          return "it is static, but the class " + owner + " declares it virtual with the same parameters, and a static "
                 "method cannot take the place of a virtual one; drop Static or give it other parameters";
        if (!returnsAsItsBase(cls, method, *base))
          return "it returns " + quote(cacheReturnKey(method)) + ", but the class " + owner +
                 " declares it virtual with the same parameters, returning " + quote(cacheReturnKey(*base)) +
                 "; return what it returns, or give it other parameters or another name";
        return {};
      }
    return {};
  }

  // The same return type, or a pointer to a class derived from the class the
  // base's points to, defined before the class's own code.
  bool returnsAsItsBase(const ClassNode& cls, const MethodNode& method, const MethodNode& base) const {
    const std::string mine = cacheReturnKey(method), theirs = cacheReturnKey(base);
    if (mine == theirs) return true;
    if (!mine.ends_with('*') || !theirs.ends_with('*')) return false;
    const std::string derived = std::string(trim(std::string_view(mine).substr(0, mine.size() - 1)));
    const std::string ancestor = std::string(trim(std::string_view(theirs).substr(0, theirs.size() - 1)));
    auto found = byName_.find(derived);
    if (found == byName_.end()) return false;
    const ClassNode* returned = found->second;
    auto place = [this](const ClassNode* c) {
      auto at = definedAt_.find(c);
      return at == definedAt_.end() ? definedAt_.size() : at->second;
    };
    if (returned != &cls && place(returned) > place(&cls)) return false;
    // Every class of the code derives from ADObject.
    if (ancestor == "ADObject") return true;
    std::set<const ClassNode*> seen;
    for (auto at = byName_.find(fieldText(returned->parentName)); at != byName_.end() && seen.insert(at->second).second;
         at = byName_.find(fieldText(at->second->parentName)))
      if (at->first == ancestor) return true;
    return false;
  }

  const ModuleNode& module_;
  std::map<std::string, const ClassNode*, std::less<>> byName_;  // the first class of each name
  std::map<const ClassNode*, size_t> definedAt_;     // the place of each class in the code
  std::set<std::string, std::less<>> classes_, forwards_;
  bool headerIncludes_ = false;  // the header's own text includes other headers
  bool inBaseModule_;            // the module is the kernel's own
  std::string place_;
};

}  // namespace

std::string classNameShapeProblem(std::string_view name) {
  if (const KernelMember* member = findKernelMember(name))
    return "is the name of the member " + quote(member->name) + " of the kernel's class " + quote(member->owner) +
           ", which the name would hide in the generated code; name the class apart";
  return {};
}

std::string attributeTypeProblem(std::string_view type) {
  // What follows the last "*" is the attribute itself: "const char*" points to constant characters.
  size_t star = type.rfind('*');
  std::string_view held = star == std::string_view::npos ? type : type.substr(star + 1);
  if (holdsWord(held, "const"))
    return quote(type) + " is const, and the cache code sets the value it holds; write the type without const, and "
                         "make the attribute read-only if it may not change";
  return {};
}

std::string returnTypeProblem(std::string_view type) {
  if (trim(type).empty()) return "is missing; write void for a method that returns nothing";
  // A word other than a qualifier names the type; qualifiers alone name none.
  const std::vector<std::string_view> words = codeWordsOf(type);
  const bool namesAType = std::any_of(words.begin(), words.end(),
                                      [](std::string_view word) { return word != "const" && word != "volatile"; });
  if (!namesAType)
    return quote(trim(type)) + " names no type, only qualifiers; write the type they qualify, or void for a method that "
                         "returns nothing";
  return {};
}

std::string forwardedClassName(std::string_view text) {
  text = trim(text);
  if (text.starts_with("class ")) text = trim(text.substr(6));
  size_t end = text.find_first_of("; \t\r\n\a");
  return std::string(text.substr(0, end == std::string_view::npos ? text.size() : end));
}

std::vector<const ClassNode*> classesInDefinitionOrder(const ModuleNode& module) {
  return DefinitionOrder(module).order();
}

ModelProblem findCacheModelShapeProblem(const ModuleNode& module) { return ShapeCheck(module).problem(); }

std::string cacheModelShapeProblem(const ModuleNode& module) { return findCacheModelShapeProblem(module).text; }

ModelProblem findCacheRecordProblem(const ModuleNode& module) {
  ModelProblem problem = findModelProblem(module, CodeRoad::Cache);
  if (problem.text.empty()) problem = findUndeclaredClassProblem(module);
  if (problem.text.empty()) problem = findCacheModelShapeProblem(module);
  return problem;
}

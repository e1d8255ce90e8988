// Recursive descent over the dialect's grammar, with one token of look-ahead.
// Every list is read in a loop and the "const" chain too, so the depth of the
// C++ stack does not depend on the input.
#include "idl_parser.h"

#include <new>

#include "modifier_vocabulary.h"
#include "schemout_error.h"

namespace schemout {

IdlParser::IdlParser(IdlScanner& scanner, SchemaModel& model) : scanner_(scanner), model_(model) {
  state_.typedefTarget = &model_.moduleTypedefs;
}

void IdlParser::yyparse() {
  try {
    next();
    specification();
  } catch (const std::bad_alloc&) {
    reportError(scanner_.lineNumber(), msg::noMemory);
  }
}

// ---- Tokens

void IdlParser::next() {
  lastLine_ = line_;
  token_ = scanner_.yylex();
  text_ = scanner_.text();
  line_ = scanner_.lineNumber();
}

void IdlParser::syntaxError(std::string_view expected) {
  std::string found;
  if (token_ == EndOfInput) {
    found = "the end of the input";
  } else {
    // A string literal can be long: a few words of it name it well enough.
    constexpr size_t kShown = 40;
    const std::string shown = text_.empty() ? tokenDescription(token_) : text_;
    found = "\"" + shown.substr(0, kShown) + (shown.size() > kShown ? "...\"" : "\"");
  }
  reportError(line_, std::string(msg::syntaxError) + ": expected " + std::string(expected) + ", found " + found);
}

std::string IdlParser::tokenDescription(int token) const {
  if (token == Ident) return "a name";
  if (token == Number) return "a number";
  if (token == EndOfInput) return "the end of the input";
  if (const char* word = keywordText(token)) return word;
  return std::string(1, static_cast<char>(token));
}

void IdlParser::expect(int token) {
  if (token_ != token) {
    const std::string wanted = tokenDescription(token);
    syntaxError(token == Ident || token == Number ? wanted : "\"" + wanted + "\"");
  }
  next();
}

std::string IdlParser::expectIdent() {
  if (token_ != Ident && keywordText(token_))
    syntaxError(std::string("a name (a name that is a word of the IDL is written in quotes: \"") + keywordText(token_) +
                "\")");
  if (token_ != Ident) syntaxError("a name");
  std::string text = text_;
  next();
  return text;
}

std::string IdlParser::expectTypeWord() {
  if (token_ == Ident && !text_.empty() && text_[0] >= '0' && text_[0] <= '9') syntaxError("a type");
  if (token_ != Ident) syntaxError("a type");
  return expectIdent();
}

// ---- File level

void IdlParser::specification() {
  while (token_ != EndOfInput) {
    switch (token_) {
      case Module: module(); break;
      case Interface: interfaceDefinition(); break;
      case Typedef: typedefDefinition(); break;
      case Enum: enumDefinition(); break;
      case Struct: structDefinition(); break;
      default: syntaxError("module, interface, typedef, enum or struct");
    }
  }
}

// Modules do not nest; a later module statement renames the module.
void IdlParser::module() {
  expect(Module);
  model_.moduleName = expectIdent();
  expect('{');
  while (token_ != '}') {
    switch (token_) {
      case Interface: interfaceDefinition(); break;
      case Typedef: typedefDefinition(); break;
      case Enum: enumDefinition(); break;
      case Struct: structDefinition(); break;
      default: syntaxError("interface, typedef, enum, struct or \"}\"");
    }
  }
  expect('}');
  expect(';');
}

// A forward declaration records only the name; a definition creates a class
// record, or continues the current one when it has the same name.
void IdlParser::interfaceDefinition() {
  expect(Interface);
  std::string name = expectIdent();
  int nameLine = lastLine_;
  state_.lastInterfaceName = name;
  if (token_ == ';') {
    model_.forwardDeclared.insert(name);
    next();
    return;
  }
  if (token_ != ':' && token_ != '{') syntaxError("\":\", \"{\" or \";\"");
  beginClass(name, nameLine);
  if (token_ == ':') {
    next();
    std::string parent = expectIdent();
    setParent(parent, lastLine_);
  }
  expect('{');
  while (token_ != '}') member();
  expect('}');
  expect(';');
}

void IdlParser::beginClass(const std::string& name, int line) {
  if (state_.currentClass && state_.currentClass->name == name) return;
  state_.currentClass = &model_.addClass(name, line);
  state_.typedefTarget = &state_.currentClass->typedefs;
}

// The parent must have been defined with a body before; a class can never
// become its own ancestor, or every walk up its chain would go on for ever.
void IdlParser::setParent(const std::string& name, int line) {
  ClassRecord* parent = model_.findClass(name);
  if (!parent) reportError(line, msg::parentNotFound);
  state_.currentClass->parent = parent;
  if (isOwnAncestor(*state_.currentClass)) reportError(line, msg::ownAncestor);
}

// ---- Interface members

void IdlParser::member() {
  switch (token_) {
    case Implementation: implementation(); break;
    case Readonly:
    case Attribute: attribute(); break;
    case Enum: enumDefinition(); break;
    case Struct: structDefinition(); break;
    case Ident:
    case Const:
    case Unsigned: method(); break;
    default: syntaxError("attribute, a method, implementation or \"}\"");
  }
}

// T name, T<n> name (the bound is dropped) or sequence<T> name.
void IdlParser::attribute() {
  bool readOnly = token_ == Readonly;
  if (readOnly) next();
  expect(Attribute);
  std::string typeText;
  if (token_ == Sequence) {
    next();
    expect('<');
    typeText = "_IDL_SEQUENCE_" + type();
    expect('>');
  } else {
    typeText = type();
    if (token_ == '<') {
      next();
      expect(Number);
      expect('>');
    }
  }
  std::string name = expectIdent();
  expect(';');
  AttributeRecord& a = addAttribute(typeText, name, state_.currentClass->attributes);
  a.readOnly = readOnly;
  a.line = lastLine_;
  state_.currentAttribute = &a;
}

// The record joins the class as soon as its return type is read, and gets its
// name when the statement is complete.
void IdlParser::method() {
  std::string returnType = type();
  MethodRecord& m = addMethod(returnType, std::nullopt, state_.currentClass->methods);
  state_.currentMethod = &m;
  std::string name = expectIdent();
  m.line = lastLine_;
  expect('(');
  while (token_ != ')') {
    parameter(m);
    if (token_ != ',') break;
    next();  // a "," may also close the list
  }
  expect(')');
  expect(';');
  m.name = name;
}

void IdlParser::parameter(MethodRecord& method) {
  Direction direction;
  switch (token_) {
    case In: direction = Direction::In; break;
    case Out: direction = Direction::Out; break;
    case Inout: direction = Direction::InOut; break;
    default: syntaxError("in, out or inout");
  }
  next();
  std::string typeText = type();
  std::string name = expectIdent();
  addParameter(typeText, name, direction, method.parameters);
}

// The type text: blanks only after "const" and "unsigned"; C::N stands for
// the text of class C's typedef or enum N.
std::string IdlParser::type() {
  std::string consts;
  for (int depth = 0; token_ == Const; next()) {
    if (++depth > kMaxNesting) reportError(line_, msg::stackOverflow);
    consts += "const ";
  }
  if (token_ == Unsigned) {
    next();
    std::string text = "unsigned " + expectTypeWord();
    if (token_ == '*') {
      next();
      text += "*";
    }
    return consts + text;
  }
  std::string name = expectTypeWord();
  if (token_ == '*') {
    next();
    name += "*";
    if (token_ == '*') {
      next();
      name += "*";
    }
    return consts + name;
  }
  // The editor offers reference types such as "DSModelCollection&" for
  // attributes, and the server IDL carries the type as the model holds it.
  if (token_ == '&') {
    next();
    return consts + name + "&";
  }
  if (token_ == ':') {
    next();
    expect(':');
    std::string typeName = expectIdent();
    return consts + scopedType(name, typeName, lastLine_);
  }
  return consts + name;
}

std::string IdlParser::scopedType(const std::string& className, const std::string& typeName, int line) {
  const ClassRecord* cls = model_.findClass(className);
  if (!cls) reportError(line, msg::classNotFound);
  const TypedefRecord* t = findTypedef(cls->typedefs, typeName);
  if (!t) reportError(line, msg::typeNotFound);
  return t->typeText;
}

// ---- Typedef, enum, struct

void IdlParser::typedefDefinition() {
  expect(Typedef);
  std::string typeText = type();
  std::string name = expectIdent();
  expect(';');
  addTypedef(typeText, name, *state_.typedefTarget);
}

// An enum stands for "unsigned long"; its enumerators are not kept.
void IdlParser::enumDefinition() {
  expect(Enum);
  std::string name = expectIdent();
  expect('{');
  while (token_ != '}') {
    expectIdent();
    if (token_ != ',') break;
    next();
  }
  expect('}');
  expect(';');
  addTypedef("unsigned long", name, *state_.typedefTarget);
}

// Read and checked, not kept; a struct needs at least one field.
void IdlParser::structDefinition() {
  expect(Struct);
  expectIdent();
  expect('{');
  do {
    type();
    expectIdent();
    expect(';');
  } while (token_ != '}');
  expect('}');
  expect(';');
}

// ---- Implementation section

void IdlParser::implementation() {
  expect(Implementation);
  expect('{');
  while (token_ != '}') implementationItem();
  expect('}');
  expect(';');
}

void IdlParser::implementationItem() {
  switch (token_) {
    case Passthru: passthru(); return;
    case AdCreateConstraint:
    case AdUpdateConstraint:
    case AdDeleteConstraint:
    case AdConstraintPrototype: constraint(); return;
    case Releaseorder:
      next();
      expect(':');
      nameList();
      expect(';');
      return;
    case QobDefaultInit:
    case QobDestruct:
      next();
      expect(':');
      expectIdent();
      expect(';');
      return;
    case Ident: {
      std::string name = expectIdent();
      if (token_ == ':') memberModifiers(name);
      else classModifier(name);
      return;
    }
    default: syntaxError("a modifier statement or \"}\"");
  }
}

// name = value; name = digits; name (whose value is its own name).
void IdlParser::classModifier(const std::string& name) {
  std::string value = name;
  if (token_ == '=') {
    next();
    if (token_ != Ident && token_ != Number) syntaxError("a value");
    value = text_;
    next();
  }
  expect(';');
  addModifier(name, value, state_.currentClass->modifiers);
}

// Modifiers of a member the class declares itself, or of a copy of the
// member it inherits; of an unknown member they are read and then refused.
void IdlParser::memberModifiers(const std::string& name) {
  expect(':');
  ClassRecord& cls = *state_.currentClass;
  state_.currentMethod = nullptr;
  state_.currentAttribute = nullptr;
  for (MethodRecord& m : cls.methods)
    if (m.name == name) {
      state_.currentMethod = &m;
      break;
    }
  for (AttributeRecord& a : cls.attributes)
    if (a.name == name) {
      state_.currentAttribute = &a;
      break;
    }
  state_.modifierTarget = state_.currentMethod      ? &state_.currentMethod->modifiers
                          : state_.currentAttribute ? &state_.currentAttribute->modifiers
                                                    : nullptr;
  if (!state_.modifierTarget) copyInheritedMember(name);
  state_.currentMemberName = name;
  discarded_.clear();
  for (;;) {
    modifier();
    if (token_ != ',') break;
    next();
  }
  if (token_ != ';') syntaxError("\",\" or \";\"");
  if (!state_.currentMethod && !state_.currentAttribute) reportError(line_, msg::undefinedMember);
  next();
}

void IdlParser::modifier() {
  std::string name;
  std::string value;
  if (token_ == Const) {
    name = value = modifier::kConst;
    next();
  } else {
    name = value = expectIdent();
    if (token_ == '=') {
      next();
      if (token_ != Ident && token_ != Number) syntaxError("a value");
      value = text_;
      next();
    }
    applyOverride(state_.currentMemberName, name);
  }
  addModifier(name, value, state_.modifierTarget ? *state_.modifierTarget : discarded_);
}

void IdlParser::applyOverride(const std::string& memberName, const std::string& modifierName) {
  if (modifierName == modifier::kOverride) copyInheritedMember(memberName);
}

// Copies the nearest inherited method of that name (preferred) or attribute
// into the current class, as an independent record marked inherited, and
// points the modifier target at the copy.
bool IdlParser::copyInheritedMember(const std::string& name) {
  if (state_.currentMethod || state_.currentAttribute) return true;
  ClassRecord& cls = *state_.currentClass;
  if (const MethodRecord* found = findMethod(name, cls, true)) {
    MethodRecord copy = *found;
    copy.modifiers.clear();
    for (const ModifierRecord& m : found->modifiers)
      if (m.name != modifier::kVirtual) copy.modifiers.push_back(m);
    copy.inherited = true;
    copy.line = lastLine_;  // the statement that marks it, for the model check's messages
    state_.currentMethod = &cls.methods.emplace_back(std::move(copy));
    state_.modifierTarget = &state_.currentMethod->modifiers;
    return true;
  }
  if (const AttributeRecord* found = findAttribute(name, cls, true)) {
    AttributeRecord copy = *found;
    copy.inherited = true;
    state_.currentAttribute = &cls.attributes.emplace_back(std::move(copy));
    state_.modifierTarget = &state_.currentAttribute->modifiers;
    return true;
  }
  return false;
}

// keyword : [item {, item} [,]] ; -- the keyword's record is added first, and
// each item extends the first modifier of that name in the class.
void IdlParser::constraint() {
  std::string keyword = keywordText(token_);
  next();
  expect(':');
  state_.currentMemberName = keyword;
  addModifier(keyword, std::nullopt, state_.currentClass->modifiers);
  while (token_ != ';') {
    std::string item = expectIdent();
    if (token_ == '=') {
      next();
      item += "=" + expectIdent();
    }
    extendConstraint(item);
    if (token_ != ',') break;
    next();
  }
  expect(';');
}

void IdlParser::extendConstraint(const std::string& item) {
  for (ModifierRecord& m : state_.currentClass->modifiers) {
    if (m.name != state_.currentMemberName) continue;
    if (!m.value || m.value->empty()) m.value = item;
    else *m.value += "," + item;
    return;
  }
  reportError(line_, msg::constraintNotFound);
}

// passthru name = text {text} ; -- each text becomes a record of its own.
void IdlParser::passthru() {
  expect(Passthru);
  std::string name = expectIdent();
  auto& list = state_.currentClass->passthrus;
  state_.currentPassthru = &addPassthru(name, std::nullopt, list);
  expect('=');
  do {
    std::string text = expectIdent();
    if (!state_.currentPassthru->text) state_.currentPassthru->text = text;
    else state_.currentPassthru = &addPassthru(name, text, list);
  } while (token_ == Ident);
  expect(';');
}

// [name {, name} [,]] before a ";".
void IdlParser::nameList() {
  while (token_ != ';') {
    expectIdent();
    if (token_ != ',') break;
    next();
  }
}

}  // namespace schemout

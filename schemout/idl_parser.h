// The parser of the object-model IDL dialect: reads the scanner's tokens and
// builds the schema model as it goes. The first error ends the parse.
#pragma once
#include <string>
#include <string_view>

#include "idl_scanner.h"
#include "schema_model.h"

namespace schemout {

// The parser's current pointers, carried from one action to the next.
struct ParserState {
  ClassRecord* currentClass = nullptr;
  AttributeRecord* currentAttribute = nullptr;
  MethodRecord* currentMethod = nullptr;
  PassthruRecord* currentPassthru = nullptr;
  std::string currentMemberName;     // the member whose modifiers are read, or the constraint keyword
  ModifierList* modifierTarget = nullptr;
  std::string lastInterfaceName;
  TypedefList* typedefTarget = nullptr;  // module typedefs until the first class exists
};

// The deepest "const" chain a type may have, as deep as the parser's stack.
inline constexpr int kMaxNesting = 40000;

class IdlParser {
public:
  IdlParser(IdlScanner& scanner, SchemaModel& model);

  // Parses the whole input into the model. Errors are thrown as SchemoutError,
  // an allocation failure as "insufficient memory!".
  void yyparse();

private:
  // Tokens.
  void next();
  void expect(int token);
  std::string expectIdent();
  // A word of a type: a word that does not begin with a digit, which C++ could not read as a type.
  std::string expectTypeWord();
  // "syntax error: expected <expected>, found <the token>".
  [[noreturn]] void syntaxError(std::string_view expected);
  // How an error names a token: a mark or word in quotes, a name with its text.
  std::string tokenDescription(int token) const;

  // Grammar.
  void specification();
  void module();
  void interfaceDefinition();
  void member();
  void attribute();
  void method();
  void parameter(MethodRecord& method);
  void typedefDefinition();
  void enumDefinition();
  void structDefinition();
  void implementation();
  void implementationItem();
  void classModifier(const std::string& name);
  void memberModifiers(const std::string& name);
  void modifier();
  void constraint();
  void passthru();
  void nameList();
  std::string type();
  std::string scopedType(const std::string& className, const std::string& typeName, int line);

  // Actions.
  void beginClass(const std::string& name, int line);
  void setParent(const std::string& name, int line);
  void extendConstraint(const std::string& item);
  bool copyInheritedMember(const std::string& name);
  void applyOverride(const std::string& memberName, const std::string& modifierName);

  IdlScanner& scanner_;
  SchemaModel& model_;
  ParserState state_;
  ModifierList discarded_;  // modifiers of a member that turns out to be undefined

  int token_ = 0;       // the look-ahead
  std::string text_;
  int line_ = 1;        // the look-ahead's line
  int lastLine_ = 1;    // line of the token consumed last
};

}  // namespace schemout

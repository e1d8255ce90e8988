// The exchange model of a loaded subsystem, as the generator plug-ins take it:
// classes base before derived, their members filtered and shaped by the four
// flags of a generation command, and the forward entries.
#pragma once
#include <deque>
#include <memory>
#include <string>

#include "exchange_model.h"
#include "subsystem_context.h"

namespace velmora {

struct ModelFlags {
  bool sequenceText = false;    // a: "sequence<octet>" becomes the generated sequence type
  bool implementation = false;  // b: each class also forwards its implementation class "_" + name
  int methods = 0;              // c: 0 cache methods, 1 server methods, 2 all
  bool declarations = false;    // d: forward entries become "class %s;\n"
};

// A built model and every text it holds; freeing it frees them all, the meta
// model is never written to.
class ExchangeModel {
public:
  ExchangeModel();
  ~ExchangeModel();
  ExchangeModel(const ExchangeModel&) = delete;
  ExchangeModel& operator=(const ExchangeModel&) = delete;

  ModuleNode* module() const { return module_; }
  // A text the model points at, kept until the model goes.
  char* keep(std::string text);

private:
  ModuleNode* module_;
  std::deque<std::string> texts_;
};

// The model of the subsystem; null, with the text that does not fit in error,
// when a name or type is longer than a model field holds.
std::unique_ptr<ExchangeModel> buildModuleNode(SubsystemContext& context, const RVSubsystem& subsystem,
                                               const ModelFlags& flags, std::string& error);

// The parameters of a method's parameter text ("int * a, char& b"), appended to params.
void parseMethodParameters(const std::string& text, NodeList*& params, std::string& error);

}  // namespace velmora

// The three emitters of schemout, in the order their files are written:
// the header, the body and the schema-marking file.
#pragma once
#include "output_emitter.h"

namespace schemout {

class HppEmitter : public OutputEmitter {
public:
  std::string fileName(const EmitContext& context) const override { return context.names.headerFile; }
  void compose(EmitContext& context, TextPrinter& out) override;
};

class CppEmitter : public OutputEmitter {
public:
  std::string fileName(const EmitContext& context) const override { return context.names.bodyFile; }
  void compose(EmitContext& context, TextPrinter& out) override;
};

class LcpEmitter : public OutputEmitter {
public:
  std::string fileName(const EmitContext& context) const override { return context.names.markingFile; }
  void compose(EmitContext& context, TextPrinter& out) override;
};

}  // namespace schemout

// The declarations of a class's own methods (public and private parts, with
// the request stubs of API methods) and of its member accessors.
#pragma once
#include <string_view>
#include <vector>

#include "emitter_state.h"
#include "member_descriptor.h"
#include "schema_model.h"
#include "text_printer.h"

namespace schemout {

enum class MethodPass { Public = 1, Private = 2 };

// Whether the name is one that an API's request stub gives its own (the
// request it takes first, the structure it fills with the API's
// parameters). No parameter of an API may take one.
bool isApiStubName(std::string_view name);

void emitMethodDeclarations(TextPrinter& out, const ClassRecord& cls, const MethodRecord& method, MethodPass pass,
                            EmitterState& state);
void emitAccessorDeclarations(TextPrinter& out, const std::vector<MemberDescriptor>& members, EmitterState& state);

}  // namespace schemout

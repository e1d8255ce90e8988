// The emitters schemout runs, in the order their files are written.
#include "emitters.h"

namespace schemout {

EmitterList standardEmitters() {
  EmitterList list;
  list.push_back(std::make_unique<HppEmitter>());
  list.push_back(std::make_unique<CppEmitter>());
  list.push_back(std::make_unique<LcpEmitter>());
  return list;
}

}  // namespace schemout

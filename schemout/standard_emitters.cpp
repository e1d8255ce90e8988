// The emitters schemout runs. The header, body and schema-marking emitters
// join this list, in that order, as they are written; until then a run ends
// once the model is built and checked.
#include "output_emitter.h"

namespace schemout {

EmitterList standardEmitters() { return {}; }

}  // namespace schemout

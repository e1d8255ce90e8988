// Traces two texts through the gate, as generated code does.
#include "zagtrace.h"

int main() {
  TRACE("Shop:Cardinality violation!");
  TRACE("Shop:50% %s %n done\n");
  return 0;
}

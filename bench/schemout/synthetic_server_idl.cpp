// Synthetic server IDL.
#include "synthetic_server_idl.h"

#include <random>

#include "text_printer.h"

// Builds the IDL in a fixed order: the kernel's ADObject and ADLink, forward declarations, then
// for each class its interface and a link class, so N classes give 2N + 2 interfaces.
std::string makeSyntheticServerIdl(int classes, unsigned seed) {
  // The draws per class come in a fixed order (parent, root choice, attribute count), so the same
  // seed gives the same text and any added draw changes every class after it.
  std::mt19937 random(seed);
  TextPrinter p;
  p.print("interface ADObject\n{\n    implementation\n    {\n    dllname = zalcore;\n    };\n};\n\n");
  p.print("interface ADLink : ADObject\n{\n    implementation\n    {\n    dllname = zalcore;\n    };\n};\n\n");
  p.print("interface ADRoleCollection;\n");
  // Every class is declared before any body, so attributes may name any class.
  for (int c = 0; c < classes; ++c) p.print("interface Class%d;\n", c);
  p.print("\n");
  for (int c = 0; c < classes; ++c) {
    // Each class derives from an earlier one, or from the kernel's root.
    int parent = c == 0 ? -1 : static_cast<int>(random() % c);
    // Short-circuit: class 0 draws no root choice; any other class goes straight to ADObject one
    // time in four.
    if (parent < 0 || random() % 4 == 0) p.print("interface Class%d : ADObject\n{\n", c);
    else p.print("interface Class%d : Class%d\n{\n", c, parent);
    // 3 to 8 attributes, so attr1 and attr2, named in the constraints below, always exist.
    int attributes = 3 + random() % 6;
    for (int a = 0; a < attributes; ++a)
      p.print("  %sattribute %s attr%d;\n", a == 0 ? "readonly " : "", a % 3 == 0 ? "string" : "long", a);
    // Class 0's owner has its own type, Class0.
    p.print("\n  attribute ADRoleCollection owned;\n  attribute Class%d owner;\n\n", c == 0 ? 0 : c - 1);
    p.print("  long compute(in long a, in string b);\n  void reset();\n\n");
    p.print("    implementation\n    {\n");
    if (c == 0) p.print("    passthru odihpp_before = \"#include <stdio.h>\"\n                             \"\tint x;\";\n");
    p.print("    adToolInterface = Class%d;\n    adClassExtent = versioned;\n    dllname = SYN;\n    isObjectClass;\n", c);
    p.print("    attr1: nonVersioned, adIndex=\"ordered, no_duplicates\";\n");
    // Both ends name the link class written just below.
    p.print("    owned: adPrimary, adLink=Link%d, adTarget=\"Class%d::owner\", adOrdered, card=\"1-N\";\n", c, c);
    p.print("    owner: adInverse, adLink=Link%d, adTarget=\"Class%d::owned\", card=\"N-1\";\n", c, c);
    p.print("    compute: ref=\"b\", virtual, const;\n");
    p.print("    adCreateConstraint : checkA, checkB;\n");
    p.print("    adUpdateConstraint :  attr1=\"checkA, checkB\", attr2=\"checkC\";\n");
    p.print("    };\n};\n\n");
    // The link class that both ends of the class's relationship name.
    p.print("interface Link%d : ADLink\n{\n    implementation\n    {\n    adToolInterface = Link%d;\n"
            "    adClassExtent = unversioned;\n    dllname = SYN;\n    adSource=\"Class%d::owned\";\n"
            "    adTarget=\"Class%d::owner\";\n    };\n};\n\n",
            c, c, c, c);
  }
  return p.take();
}

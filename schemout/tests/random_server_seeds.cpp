#include "random_server_seeds.h"

// Seeds that once found a fault stay here, after a spread of others.
std::vector<uint32_t> serverChainSeeds() {
  std::vector<uint32_t> seeds;
  for (uint32_t s = 1; s <= 24; ++s) seeds.push_back(s);
  // A class with itself through two virtual members; two parameters of one
  // name; void returned by reference; a virtual method named like its class;
  // a far end that is no relationship; a type too long for its column; an
  // init function named like its class; two methods of one name and the same
  // parameters; a version class imbedded; a version class derived from one.
  for (uint32_t s : {38, 1172, 1429, 1498, 1853, 1929, 2553, 2690, 2961, 5019, 5916, 6583, 7100, 7244, 20352})
    seeds.push_back(s);
  // An indexed attribute named value; an imbedded type that is no class of
  // the file.
  for (uint32_t s : {70007, 70028, 80301}) seeds.push_back(s);
  // Together with those above, these draw every construct, modifier word
  // and kind of name of the dialect (the coverage test says which).
  for (uint32_t s : {201115, 201339, 201531, 200919, 200003, 201040, 200855, 200448, 200310, 201196}) seeds.push_back(s);
  // Models of that breadth that are written, so that most models are.
  for (uint32_t s : {201488, 201208, 201568, 200558, 201124, 200344, 200945, 200754}) seeds.push_back(s);
  // A static method in place of a virtual one of its base; an attribute
  // named OID, whose accessor the kernel declares; a set index on a member
  // without data; an init or term function marked Versioned; an object
  // handed to an API by reference.
  for (uint32_t s : {400033, 403672, 400113, 403420, 404490, 400810, 402315, 402686, 402984, 403001})
    seeds.push_back(s);
  // A member named like the version class that its collector writes; a
  // versionParent that names no version class declared before.
  for (uint32_t s : {400557, 400764, 400766, 401020, 401867, 401916, 400994, 401391, 402461, 400092, 401086, 401829,
                     403631})
    seeds.push_back(s);
  // An init function marked Versioned.
  seeds.push_back(406228);
  // A link whose far end has no such member; a term function named like an
  // accessor; a link class whose ends adcp leaves out.
  for (uint32_t s : {405549, 405980, 406119, 408192}) seeds.push_back(s);
  // An overloaded method whose name without its last character is a keyword
  // or a class of the file; an inherited copy marked star over a virtual
  // method.
  for (uint32_t s : {414642, 416586, 416687, 416575}) seeds.push_back(s);
  // Written models beside them, so that most models still are.
  for (uint32_t s : {414500, 414502, 414504, 414507}) seeds.push_back(s);
  // A method over a virtual one of its parent: returning what it returns,
  // another type, or a pointer to its own class.
  for (uint32_t s : {194, 362, 399}) seeds.push_back(s);
  // Written models beside them.
  for (uint32_t s : {430003, 430017, 430019}) seeds.push_back(s);
  // An API parameter named req or params, which its request stub keeps, or
  // like a type that the stub names after it.
  for (uint32_t s : {428, 419552}) seeds.push_back(s);
  // A versioned link end of a collector without its far end.
  seeds.push_back(421592);
  // Only models drawn to hold faults draw a version class on a class that is
  // no collector and a method over a virtual one that cannot take its place:
  // these draw them, and a pointer to its own class over a virtual one.
  for (uint32_t s : {200091, 200155, 200757}) seeds.push_back(s);
  // A collector's constructor marked versioned, which its version class
  // leaves to the collector.
  seeds.push_back(720034);
  // Written: the words of a name on the first method of that name; boolean
  // and string as names; an imbed or an init function inside a class adcp
  // leaves out; two parameters of one name or one named by a keyword, taken
  // away or renamed by a later draw; a link end without its far end or
  // cardinality whose link class names both ends; <class>_params and
  // <plain class>_version; const twice; isValid and make_link as names; a
  // reference held; a method named like an ancestor's attribute;
  // nonVersioned beside versioned in a version class; an overloaded method
  // declared without its last character.
  for (uint32_t s : {6086, 720208, 720348, 721188, 721236, 722028, 722029, 722164, 722305, 722772, 723095, 723310,
                     723460, 723500, 723676, 723732, 723763, 723806, 724000, 724113, 724172, 724173, 724261, 724299,
                     724369, 724488, 724546, 724559, 724672, 724673, 724693, 724814, 724965, 725079})
    seeds.push_back(s);
  // Refused at its line: a link class name or a far class too long for the
  // type column of a relationship; a parameter named OIDstruct before one of
  // that type.
  for (uint32_t s : {721440, 722115, 722151, 723468, 723532, 723643, 723882, 724213}) seeds.push_back(s);
  // A name formed from that of a member named in quotes.
  for (uint32_t s : {723016, 723063, 723067}) seeds.push_back(s);
  // Refused at its line: a method whose return type, after virtual, is too
  // long for its column.
  seeds.push_back(733653);
  // Written: size as the name of a relationship end.
  for (uint32_t s : {730469, 730807}) seeds.push_back(s);
  // Refused at its line: a link end held as a collection without its far
  // end, its link class naming both ends (the second a link of a class to
  // itself).
  for (uint32_t s : {730451, 730919}) seeds.push_back(s);
  // Written: a second versionParent, which is not read; a lone direct end
  // without its cardinality; a relationship named like its parent's attribute.
  for (uint32_t s : {730619, 734939, 734022}) seeds.push_back(s);
  // Written: api marked on an inherited method whose parameter is named like
  // a word of its types, dropped from a sound model; adcp on a class that
  // relates only to itself.
  for (uint32_t s : {741967, 744944}) seeds.push_back(s);
  // Refused at its line: a link class naming as its end a member its class
  // does not hold, or one without its cardinality; a link class naming one
  // end.
  for (uint32_t s : {730729, 746541, 751757}) seeds.push_back(s);
  // Written, and defining the relationship functions it calls: readonly ends
  // that a far end or a link class hooks into; a userSetter end in a
  // collector's version class; an attribute named like an ancestor's; marks
  // on the parent's constructor, dropped from a sound model.
  for (uint32_t s : {760001, 760005, 201488, 751263, 744611}) seeds.push_back(s);
  // Refused at its line: the two ends of a direct relationship with
  // cardinalities that do not mirror each other; a constructor returned by
  // reference; relationships through a link class that names no end.
  for (uint32_t s : {760186, 771827, 772996, 774285}) seeds.push_back(s);
  // Refused at its line: a link end held as a collection without its far
  // end in a class of another DLL, which the header declares all the same.
  seeds.push_back(780352);
  // Written: a user's constructor declared through overload; a method named
  // like another class's constructor, renamed in a sound model; a virtual
  // method over one returning a pointer by reference, dropped from a sound
  // model; virtual on an inherited static method, declared static; an
  // inherited set marked in a derived class, indexed by its own class.
  for (uint32_t s : {783247, 784216, 784360, 784407, 783698}) seeds.push_back(s);
  // Written: methods named like an ancestor's or a descendant's attribute; a
  // relationship drawn imbed=yes where the word was then left out; a method
  // over a virtual one whose parameters were then widened, overriding
  // nothing.
  for (uint32_t s : {792127, 794218, 790807, 790889, 793819}) seeds.push_back(s);
  return seeds;
}

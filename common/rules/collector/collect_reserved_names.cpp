// collect_reserved_names: writes the table of names that the headers of
// generated code declare, the classes they define whole and the macros their
// includes define, as C++ arrays, for each road. Arguments: the table to write,
// then for each road "--road <name>", each of its macro listings ("-dM" output)
// after --macros, each of its headers after --headers, after --file-scope the
// preprocessed text of what its code includes (the names declared at file
// scope, the libraries' among them), after --apart-from-global the same text
// without the services' global header (the classes that only that header
// defines are written apart) and, after --bases, the
// classes that the generated classes derive from: the members of these and of
// the headers' classes derived from them are written too, each with the class
// nearest the named ones that declares it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "header_names.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

void writeArray(std::ostream& out, const char* name, const std::set<std::string>& names) {
  out << "constexpr std::string_view " << name << "[] = {\n";
  for (const std::string& word : names) out << "    \"" << word << "\",\n";
  out << "};\n";
}

// Each member of the classes and of those derived from them, with the first
// class that declares it, the named classes before the derived ones.
std::map<std::string, std::string> baseMembers(const std::map<std::string, ClassBody>& classes,
                                               const std::vector<std::string>& bases,
                                               const std::set<std::string>& macros) {
  std::map<std::string, std::string> owners;
  std::vector<std::string> order = bases;
  std::set<std::string> seen(bases.begin(), bases.end());
  for (size_t next = 0; next < order.size(); ++next) {
    auto found = classes.find(order[next]);
    if (found == classes.end()) continue;
    for (const std::string& member : found->second.members)
      if (!macros.count(member) && !isImplementationName(member)) owners.emplace(member, order[next]);
    for (const auto& [name, body] : classes)
      if (body.bases.count(order[next]) && seen.insert(name).second) order.push_back(name);
  }
  return owners;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: collect_reserved_names table.inc {--road name --macros listing... --headers header... "
               "[--file-scope preprocessed [--apart-from-global preprocessed]] [--bases class...]}...\n",
               stderr);
    return 2;
  }
  struct Road {
    std::string name;
    std::set<std::string> macros, declared, defined, fileScope;
    // The classes the preprocessed includes define whole, with and without the global header.
    std::set<std::string> fileScopeDefined, apartDefined;
    bool apart = false;
    std::map<std::string, ClassBody> classes;
    std::vector<std::string> bases;
  };
  std::vector<Road> roads;
  enum class Listed { Macros, Headers, FileScope, Apart, Bases } listed = Listed::Macros;
  for (int i = 2; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--road" && i + 1 < argc) {
      roads.push_back({argv[++i], {}, {}, {}, {}, {}, {}, false, {}, {}});
      continue;
    }
    if (argument == "--macros" || argument == "--headers" || argument == "--file-scope" ||
        argument == "--apart-from-global" || argument == "--bases") {
      listed = argument == "--macros"              ? Listed::Macros
               : argument == "--headers"           ? Listed::Headers
               : argument == "--file-scope"        ? Listed::FileScope
               : argument == "--apart-from-global" ? Listed::Apart
                                                   : Listed::Bases;
      continue;
    }
    if (listed == Listed::Bases && !roads.empty()) {
      roads.back().bases.push_back(argument);
      continue;
    }
    std::string text;
    if (roads.empty() || !readFile(argument, text)) {
      std::fprintf(stderr, "collect_reserved_names: cannot read %s for a road\n", argument.c_str());
      return 1;
    }
    if (listed == Listed::FileScope) {
      roads.back().fileScope.merge(declaredNames(text));
      roads.back().fileScopeDefined.merge(definedClassNames(text));
      continue;
    }
    if (listed == Listed::Apart) {
      roads.back().apartDefined.merge(definedClassNames(text));
      roads.back().apart = true;
      continue;
    }
    const bool headers = listed == Listed::Headers;
    std::set<std::string> found = headers ? declaredNames(text) : macroNames(text);
    (headers ? roads.back().declared : roads.back().macros).insert(found.begin(), found.end());
    if (headers) {
      std::set<std::string> defined = definedClassNames(text);
      roads.back().defined.insert(defined.begin(), defined.end());
      roads.back().classes.merge(classBodies(text));
    }
  }
  std::ostringstream table;
  table << "// Written by collect_reserved_names from the headers of generated code; do not edit.\n";
  for (const Road& road : roads) {
    writeArray(table, ("k" + road.name + "Macros").c_str(), road.macros);
    writeArray(table, ("k" + road.name + "Declarations").c_str(), road.declared);
    writeArray(table, ("k" + road.name + "DefinedClasses").c_str(), road.defined);
    if (!road.fileScope.empty()) writeArray(table, ("k" + road.name + "FileScopeNames").c_str(), road.fileScope);
    if (road.apart) {
      std::set<std::string> global;
      for (const std::string& name : road.fileScopeDefined)
        if (!road.apartDefined.count(name)) global.insert(name);
      writeArray(table, ("k" + road.name + "GlobalHeaderClasses").c_str(), global);
    }
    if (road.bases.empty()) continue;
    table << "constexpr BaseMember k" << road.name << "BaseMembers[] = {\n";
    for (const auto& [member, owner] : baseMembers(road.classes, road.bases, road.macros))
      table << "    {\"" << member << "\", \"" << owner << "\"},\n";
    table << "};\n";
  }
  std::string old;
  // An unchanged table keeps its time, so that nothing that includes it is built again.
  if (readFile(argv[1], old) && old == table.str()) return 0;
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << table.str();
  return out.good() ? 0 : 1;
}

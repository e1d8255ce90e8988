// Reading the metadata tables that the schema emitter writes into its body
// files: the member table "_attr_<class>" and the metadata object
// "_meta_<class>" that follows it. Their text is fixed, so the reader is
// strict inside a table and ignores everything between tables.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "class_metadata.h"
#include "member_flags.h"

namespace zalcore {

namespace {

// Only lines starting with this text open a table; the rest of such a line must be the class name
// followed by "[] = {".
constexpr std::string_view tableHead = "static ADObject_memberData _attr_";
// The row that closes a member table must match this text exactly, including its two-space indent.
constexpr std::string_view tableEnd = "  {0,0,0,0,0}";
constexpr std::string_view metaHead = "static ADObject_metaData _meta_";

// versionClass stays empty when the metadata object holds 0 in the version class slot.
struct ParsedClass {
  std::string name, parent;
  std::optional<std::string> versionClass;
  std::vector<MemberData> members;
};

class BodyReader {
public:
  BodyReader(std::string_view text, const std::string& fileName) : text_(text), file_(fileName) {}

  // A trailing '\r' is dropped, so CRLF text reads like LF text. A text ending in '\n' yields no
  // extra empty line, because pos_ then equals the size.
  bool nextLine() {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line_ = text_.substr(pos_, end - pos_);
    if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
    pos_ = end + 1;
    ++number_;
    return true;
  }

  std::string_view line() const { return line_; }

  // The line named in the message is the last one read, counted from 1.
  [[noreturn]] void fail(const std::string& what) const {
    throw MetadataError(file_ + ":" + std::to_string(number_) + ": " + what);
  }

  // Running out of text inside a table is an error, naming what was still due, rather than a quiet
  // stop.
  void expectLine(const char* what) {
    if (!nextLine()) fail(std::string("the file ends where ") + what + " belongs");
  }

  ParsedClass readClass(std::string_view tableClass);

private:
  MemberData readRow();
  uint32_t readFlags(std::string_view names);
  std::string quotedArgument();

  std::string_view text_;
  std::string file_;
  size_t pos_ = 0;
  std::string_view line_;
  int number_ = 0;
};

// The view is shortened only on a match and is left as it was otherwise.
bool consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The field runs to the next quote, with no escapes. On failure ok is false and rest may already
// have lost its opening quote.
std::string quotedField(std::string_view& rest, bool& ok) {
  ok = consume(rest, "\"");
  size_t close = rest.find('"');
  if (!ok || close == std::string_view::npos) {
    ok = false;
    return {};
  }
  std::string field(rest.substr(0, close));
  rest.remove_prefix(close + 1);
  return field;
}

// Names are split on exactly " | ", and "0" alone means no flags. Each name sets the bit of its
// index in memberFlagNames, so the name at index 6 sets 0x40. An empty name, as after a trailing "
// | ", fails as unknown.
uint32_t BodyReader::readFlags(std::string_view names) {
  if (names == "0") return 0;
  uint32_t flags = 0;
  while (true) {
    size_t bar = names.find(" | ");
    std::string_view name = names.substr(0, bar);
    bool known = false;
    for (size_t bit = 0; bit < memberFlagNames.size(); ++bit) {
      if (!name.empty() && memberFlagNames[bit] == name) {
        flags |= uint32_t{1} << bit;
        known = true;
      }
    }
    if (!known) fail("unknown member flag \"" + std::string(name) + "\"");
    if (bar == std::string_view::npos) return flags;
    names.remove_prefix(bar + 3);
  }
}

// A row reads as two spaces and "{", then four quoted fields each followed by ", ", then the flags
// and "},". The closing row never gets here, because readClass tests for it first.
MemberData BodyReader::readRow() {
  std::string_view rest = line_;
  MemberData row;
  bool ok = consume(rest, "  {");
  std::string* fields[] = {&row.name, &row.type, &row.linkClass, &row.farMember};
  for (auto* field : fields) {
    if (ok) *field = quotedField(rest, ok);
    ok = ok && consume(rest, ", ");
  }
  // The size test comes before the substr call, so a row cut short fails with this message rather
  // than reading before the start.
  if (!ok || rest.size() < 2 || rest.substr(rest.size() - 2) != "},") fail("malformed member row");
  row.flags = readFlags(rest.substr(0, rest.size() - 2));
  return row;
}

// The line must be two spaces, one quoted value and a single comma, with nothing after it.
std::string BodyReader::quotedArgument() {
  std::string_view rest = line_;
  bool ok = consume(rest, "  ");
  std::string value = ok ? quotedField(rest, ok) : std::string();
  if (!ok || rest != ",") fail("expected a quoted class name followed by \",\"");
  return value;
}

// After the rows come "};", any blank lines, then the metadata object. Its slots are checked in a
// fixed order; the three function slots are checked by prefix only, and the class name must equal
// the table's name.
ParsedClass BodyReader::readClass(std::string_view tableClass) {
  ParsedClass parsed;
  auto& members = parsed.members;
  while (true) {
    expectLine("a member row");
    if (line_ == tableEnd) break;
    members.push_back(readRow());
  }
  expectLine("\"};\"");
  if (line_ != "};") fail("expected \"};\" after the member table");
  // A line holding only spaces is not empty, so it ends this loop and then fails the head check.
  do {
    expectLine("the metadata object");
  } while (line_.empty());
  std::string_view head = line_;
  if (!consume(head, metaHead) || head != std::string(tableClass) + "(") {
    fail("expected the metadata object of " + std::string(tableClass));
  }
  expectLine("the factory");
  if (!line_.starts_with("  (cFn *) ")) fail("expected the factory");
  expectLine("the version factory");
  if (!line_.starts_with("  (vFn *) ")) fail("expected the version factory");
  expectLine("the extent function");
  if (!line_.starts_with("  (extFn *) ")) fail("expected the extent function");
  expectLine("the class name");
  std::string name = quotedArgument();
  if (name != tableClass) fail("the metadata object names " + name + ", its table " + std::string(tableClass));
  expectLine("the version class name");
  // "  0," means the class has no version class; any other text must be a quoted name.
  if (line_ != "  0,") parsed.versionClass = quotedArgument();
  expectLine("the parent name");
  parsed.parent = quotedArgument();
  expectLine("the class size");
  if (!line_.starts_with("  sizeof(")) fail("expected the class size");
  expectLine("the member table");
  if (line_ != "  _attr_" + name) fail("expected the member table _attr_" + name);
  expectLine("\");\"");
  if (line_ != ");") fail("expected \");\" after the metadata object");

  parsed.name = name;
  return parsed;
}

}  // namespace

void MetadataRegistry::addBodyText(std::string_view text, const std::string& fileName,
                                   std::vector<std::string>* duplicates) {
  BodyReader reader(text, fileName);
  while (reader.nextLine()) {
    std::string_view head = reader.line();
    if (!consume(head, tableHead)) continue;
    // The size test keeps substr inside the head, so a short head fails here with the file and
    // line.
    if (head.size() < 6 || head.substr(head.size() - 6) != "[] = {") reader.fail("malformed member table head");
    ParsedClass parsed = reader.readClass(head.substr(0, head.size() - 6));
    // When a class is already registered, whether from an earlier file or earlier in this text,
    // the new table is parsed but dropped.
    if (classMetaData(parsed.name)) {
      if (duplicates) duplicates->push_back(parsed.name);
      continue;
    }
    ClassMetaData meta;
    meta.name_ = std::move(parsed.name);
    meta.parent_ = std::move(parsed.parent);
    meta.versionClass_ = std::move(parsed.versionClass);
    meta.members_ = std::move(parsed.members);
    add(std::move(meta));
  }
}

// The file is read whole in binary, so '\r' reaches nextLine, which strips it. A missing file or a
// directory throws with the path alone, and the error_code keeps is_directory from throwing.
void MetadataRegistry::addBodyFile(const std::string& path, std::vector<std::string>* duplicates) {
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ignored)) throw MetadataError(path + ": cannot read the class metadata");
  std::ostringstream text;
  text << in.rdbuf();
  addBodyText(text.str(), path, duplicates);
}

}  // namespace zalcore

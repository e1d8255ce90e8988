// Reading the help library.
#include "help_library.h"

#include <map>

namespace vantri {

namespace {

constexpr std::string_view kPanelKeyword = "panel";

// True for "panel" alone or followed by a blank; "panels" or "panel2" are ordinary text lines.
bool startsPanel(std::string_view line) {
  return line.substr(0, kPanelKeyword.size()) == kPanelKeyword &&
         (line.size() == kPanelKeyword.size() || line[kPanelKeyword.size()] == ' ' || line[kPanelKeyword.size()] == '\t');
}

void skipBlanks(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// Drops the trailing empty lines; leading ones never get in, because of the empty-line check
// further down.
void finishText(HelpPanel& panel) {
  while (!panel.text.empty() && panel.text.back() == '\n') panel.text.pop_back();
}

}  // namespace

HelpLibrary HelpLibrary::load(const std::string& path) { return parse(readNlsFile(path), path); }

HelpLibrary HelpLibrary::parse(std::string_view content, const std::string& fileName) {
  HelpLibrary library;
  library.fileName_ = fileName;
  // noteFirstDefinition fills it with the line where each panel number was first seen, for this
  // parse only.
  std::map<int, int> firstLine;
  forEachLine(content, [&](std::string_view line, int lineNumber) {
    // A comment line is skipped even inside a panel's text; text that must begin with "#" needs
    // the leading backslash.
    if (!line.empty() && line.front() == '#') return;
    if (startsPanel(line)) {
      // A new panel line closes the text of the panel before it.
      if (!library.panels_.empty()) finishText(library.panels_.back());
      std::string_view rest = line.substr(kPanelKeyword.size());
      skipBlanks(rest);
      int number = 0;
      if (!readNumber(rest, number))
        throw NlsFileError(fileName, lineNumber, "expected a panel number from 1 to 99999 after \"panel\"");
      // The number must end at a blank or at the line's end: "panel 12a Help" is rejected, while
      // "panel 12 Help" gives 12.
      if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
        throw NlsFileError(fileName, lineNumber, "expected a blank after panel number " + std::to_string(number));
      skipBlanks(rest);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
      if (rest.empty()) throw NlsFileError(fileName, lineNumber, "panel " + std::to_string(number) + " has no title");
      noteFirstDefinition(firstLine, "panel", number, fileName, lineNumber);
      library.panels_.push_back({number, std::string(rest), {}});
      return;
    }
    if (library.panels_.empty()) {
      std::string_view probe = line;
      skipBlanks(probe);
      // Blank lines before the first panel are allowed; anything else there is an error.
      if (probe.empty()) return;
      throw NlsFileError(fileName, lineNumber, "text before the first \"panel\" line");
    }
    if (!line.empty() && line.front() == '\\') line.remove_prefix(1);
    HelpPanel& panel = library.panels_.back();
    // Empty lines at the start of a text are skipped, so the text begins with its first non-empty
    // line.
    if (panel.text.empty() && line.empty()) return;
    panel.text.append(line).append("\n");
  });
  // The last panel has no following panel line to finish it.
  if (!library.panels_.empty()) finishText(library.panels_.back());
  return library;
}

const HelpPanel* HelpLibrary::panel(int number) const {
  // A linear search in file order.
  for (const HelpPanel& candidate : panels_)
    if (candidate.number == number) return &candidate;
  return nullptr;
}

}  // namespace vantri

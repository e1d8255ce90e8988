// The help library: numbered panels with a title and a text, read from a text
// file of our own.
//
// File format (UTF-8 or plain bytes, LF or CR LF line ends):
//   # a comment              lines beginning with "#" are skipped
//   panel 2002 Title words   starts panel 2002 (number 1-99999) with its title
//   Text lines ...           the panel's text, up to the next "panel" line;
//                            leading and trailing empty lines are dropped
//   \# or \panel ...         a text line beginning with "\" loses the "\", so that
//                            a text may begin with "#" or "panel"
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "nls_file.h"

namespace vantri {

struct HelpPanel {
  int number = 0;
  std::string title;
  std::string text;  // lines joined by line feeds
};

class HelpLibrary {
public:
  // NlsFileError (naming file and line) when the file cannot be read or is malformed.
  static HelpLibrary load(const std::string& path);
  static HelpLibrary parse(std::string_view content, const std::string& fileName);

  const HelpPanel* panel(int number) const;
  const std::vector<HelpPanel>& panels() const { return panels_; }  // in file order
  const std::string& fileName() const { return fileName_; }

private:
  std::string fileName_;
  std::vector<HelpPanel> panels_;
};

}  // namespace vantri

// The message catalog: numbered texts with inserts %1 to %9, read from a text
// file of our own. An insert is copied into the text, never read as a format.
//
// File format (UTF-8 or plain bytes, LF or CR LF line ends):
//   # a comment            lines beginning with "#" and empty lines are skipped
//   12 The text of 12      a message: its number (1-99999), blanks, its text
//   <tab>more text         a line beginning with a tab goes on with the message
//                          above, after a line break
// In a text, %1 to %9 stand for the inserts and %% for a percent sign.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nls_file.h"

namespace vantri {

class MessageCatalog {
public:
  // NlsFileError (naming file and line) when the file cannot be read or is malformed.
  static MessageCatalog load(const std::string& path);
  static MessageCatalog parse(std::string_view content, const std::string& fileName);

  // The text as written in the catalog, or null.
  const std::string* rawText(int number) const;
  // The text with its inserts filled, or nothing when the catalog lacks the number.
  std::optional<std::string> text(int number, const std::vector<std::string>& inserts = {}) const;
  std::vector<int> numbers() const;

private:
  std::map<int, std::string> texts_;
};

// %1 to %9 become the inserts (an empty text when fewer are given), %% a percent
// sign; the result is never scanned again.
std::string fillInserts(std::string_view text, const std::vector<std::string>& inserts);

// The inserts a text refers to (1 to 9), in ascending order, each once.
std::vector<int> insertsUsed(std::string_view text);

// Message `number` of the catalog at `path` with its inserts; nothing when the
// file cannot be read, is malformed (error then says why) or lacks the number.
std::optional<std::string> loadMessageText(const std::string& path, int number, const std::vector<std::string>& inserts,
                                           std::string* error = nullptr);

}  // namespace vantri

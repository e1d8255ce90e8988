// The files of a view table: "viewdata.cpp", "viewdata.hpp" and the numbered
// continuation files "viewdat<n>.cpp". Each file is written whole or not at
// all; nothing replaces an earlier set until every file of the run is complete.
// Also the text rules of the generated C++: escaped string literals and view
// names that must be identifiers of their own.
#pragma once
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "checked_file.h"

class ViewTableError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct ViewTableSettings {
  int lineLimit = 5000;           // continuation file length at which the next view opens a new one
  bool implFromMetadata = false;  // a view without implementation name takes its list class's name
  std::string folder = ".";
};

class ViewTableFiles {
public:
  ViewTableFiles(const ViewTableSettings& settings, std::FILE* progress);

  // viewdata.cpp with its header, and viewdata.hpp.
  void openMainFiles();
  // Opens continuation file 1, or the next one when the current one has
  // reached the line limit; tells standard output the new file's name.
  void openViewdatFile();
  // Moves every file into place; throws ViewTableError naming the file that failed.
  void commitAll();

  CheckedFile& source() { return *files_.at(0); }
  CheckedFile& header() { return *files_.at(1); }
  CheckedFile& continuation() { return *files_.back(); }
  void countLines(int lines) { lineCount_ += lines; }
  std::FILE* progress() const { return progress_; }

private:
  CheckedFile& create(const std::string& name);

  ViewTableSettings settings_;
  std::FILE* progress_;
  std::vector<std::unique_ptr<CheckedFile>> files_;
  int fileNumber_ = 0;
  int lineCount_ = 0;
};

// The text as the inside of a C++ string literal: quotes, backslashes,
// control characters and "??" escaped; other bytes as they are.
std::string cLiteral(std::string_view text);
// Letters a to z become A to Z; nothing else changes.
std::string upperCased(std::string_view text);
// Why the name cannot be the view's pointer variable and initialiser name, or
// empty when it can: it must be a C++ identifier that is no keyword, no name
// the generated code declares itself and none that the headers it includes
// or the compiler reserve.
std::string viewNameProblem(std::string_view name);

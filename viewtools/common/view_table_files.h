// The files of a view table: "viewdata.cpp", "viewdata.hpp" and the numbered
// continuation files "viewdat<n>.cpp". They replace an earlier set together,
// and only once every file of the run is complete (see FileSet); one run at a
// time puts its set into a folder, under the lock file ".viewdata.lock". Once
// the new set is in place, the continuation files of an earlier, longer set
// are removed when they are the writer's own (they begin as it begins every
// continuation file), and so are the temporary files that killed writers
// left. Standard output hears of the files and views only when they are
// written, and of each file removed.
// Also the text rules of the generated C++: escaped string literals and view
// names that must be identifiers of their own.
#pragma once
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "file_set.h"

class ViewTableError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The continuation file length of each program that writes view tables.
inline constexpr int kPanelexportLineLimit = 5000;
inline constexpr int kPanelbakeLineLimit = 1500;

struct ViewTableSettings {
  int lineLimit = kPanelexportLineLimit;  // continuation file length at which the next view opens a new one
  bool implFromMetadata = false;          // a view without implementation name takes its list class's name
  std::string folder = ".";
};

class ViewTableFiles {
public:
  ViewTableFiles(const ViewTableSettings& settings, std::FILE* progress);

  // viewdata.cpp with its header, and viewdata.hpp.
  void openMainFiles();
  // Opens continuation file 1, or the next one when the current one has
  // reached the line limit; notes the new file's name for standard output.
  void openViewdatFile();
  // A line for standard output once the files are in place.
  void noteProgress(std::string_view line) { progressText_ += line; }
  // Moves every file into place, tells standard output what was written and
  // removes the writer's own continuation files above this run's last;
  // throws ViewTableError naming the file that failed.
  void commitAll();

  CheckedFile& source() { return files_[0]; }
  CheckedFile& header() { return files_[1]; }
  CheckedFile& continuation() { return files_.back(); }
  void countLines(int lines) { lineCount_ += lines; }

private:
  // A continuation file of the folder (or its link) above this run's last,
  // as it was seen before the new files went into place.
  struct StaleFile {
    std::string path;
    std::string name;
    int number;
    dev_t device;
    ino_t inode;
  };

  CheckedFile& create(const std::string& name);
  std::vector<StaleFile> findStaleContinuationFiles() const;
  // True when the file is still the one seen, and the writer's own.
  bool isOwnStaleFile(const StaleFile& file) const;

  ViewTableSettings settings_;
  std::FILE* progress_;
  std::string progressText_;
  FileSet files_;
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

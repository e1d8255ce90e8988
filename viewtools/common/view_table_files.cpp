// Output files of the view table and the text rules of the generated C++.
#include "view_table_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>
#include <optional>

#include "cpp_identifier.h"
#include "cpp_keywords.h"
#include "implementation_names.h"
#include "library_names.h"
#include "text_printer.h"

namespace {

const char* const fileHeader = "#pragma strings(readonly)\n\n#include \"dllview.hpp\"\n\n";
// How every continuation file begins after the file header.
const char* const continuationHead = "#define _extern extern\n#include \"viewdata.hpp\"\n\n";

// Names the generated code declares or uses beside the view pointers.
constexpr std::string_view ownNames[] = {
    "v", "L0", "DLLViewType", "DLLViewList", "DLLViewElem", "InitView", "_extern", "init_DLLViewLists"};

// Names of the view-list library's header beside the classes, the macro its
// includes define for the null pointer, a name no variable may take, and GNU
// keywords.
constexpr std::string_view headerNames[] = {"DLLText", "dynamicViewTrace", "dynamicViewWarn", "NULL", "main", "typeof"};

// Names of the C and C++ implementation: any with "__", "_" and a capital,
// and those the library headers declare.
bool isReserved(std::string_view name) {
  return isImplementationName(name) || isLibraryName(name) ||
         std::find(std::begin(headerNames), std::end(headerNames), name) != std::end(headerNames);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of a continuation file name as the writer makes it
// ("viewdat<n>.cpp", n from 1 without leading zeros), or none.
std::optional<int> continuationNumber(std::string_view name) {
  constexpr std::string_view prefix = "viewdat", suffix = ".cpp";
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
    return std::nullopt;
  }
  std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits[0] < '1' || digits[0] > '9') return std::nullopt;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

// Whether the file at path is a plain file that begins as the writer begins
// every continuation file; a link never is. status: what the file is.
bool beginsAsContinuationFile(const std::string& path, struct stat& status) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  std::string head = std::string(fileHeader) + continuationHead;
  std::string start(head.size(), '\0');
  bool own = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
             ::read(fd, start.data(), start.size()) == ssize_t(start.size()) && start == head;
  ::close(fd);
  return own;
}

// The moves of a view table's set in `folder`: its files replace the earlier
// ones, and continuation files of an earlier, longer set go, when they are
// the writer's own (or gone already).
SetOwner viewTableFiles(const std::string& folder) {
  return {"viewdata", [folder](char kind, std::string_view name) {
            bool continuation = continuationNumber(name).has_value();
            if (kind == 'R') return name == "viewdata.cpp" || name == "viewdata.hpp" || continuation;
            if (kind != 'D' || !continuation) return false;
            std::string path = folder + "/" + std::string(name);
            struct stat status {};
            return (::lstat(path.c_str(), &status) != 0 && errno == ENOENT) || beginsAsContinuationFile(path, status);
          }};
}

}  // namespace

ViewTableFiles::ViewTableFiles(const ViewTableSettings& settings, std::FILE* progress)
    : settings_(settings),
      progress_(progress),
      files_(settings.folder, viewTableFiles(settings.folder), [progress](const std::string& line) {
        std::fprintf(progress, "%s\n", line.c_str());
        std::fflush(progress);
      }) {}

CheckedFile& ViewTableFiles::create(const std::string& name) {
  CheckedFile* file = files_.open(name);
  if (!file) throw ViewTableError(files_.error());
  return *file;
}

void ViewTableFiles::openMainFiles() {
  // A run killed while it moved its files in left a commit to finish; its
  // temporary files go only after that.
  if (!files_.prepareFolder()) throw ViewTableError(files_.error());
  CheckedFile& source = create("viewdata.cpp");
  source.write(fileHeader);
  source.write("#define _extern\n#include \"viewdata.hpp\"\n\n");
  create("viewdata.hpp");
}

void ViewTableFiles::openViewdatFile() {
  if (files_.size() > 2 && lineCount_ < settings_.lineLimit) return;
  ++fileNumber_;
  std::string name = formatText("viewdat%d.cpp", fileNumber_);
  progressText_ += "[Source File: " + name + "]\n";
  CheckedFile& file = create(name);
  file.write(fileHeader);
  file.write(continuationHead);
  lineCount_ = 7;
}

std::vector<ViewTableFiles::StaleFile> ViewTableFiles::findStaleContinuationFiles() const {
  std::vector<StaleFile> stale;
  DIR* listing = ::opendir(settings_.folder.c_str());
  if (!listing) return stale;
  while (const dirent* entry = ::readdir(listing)) {
    auto number = continuationNumber(entry->d_name);
    if (!number || *number <= fileNumber_) continue;
    std::string path = settings_.folder + "/" + entry->d_name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
      stale.push_back({path, entry->d_name, *number, status.st_dev, status.st_ino});
    }
  }
  ::closedir(listing);
  return stale;
}

bool ViewTableFiles::isOwnStaleFile(const StaleFile& file) const {
  struct stat status {};
  return beginsAsContinuationFile(file.path, status) && status.st_dev == file.device && status.st_ino == file.inode;
}

void ViewTableFiles::commitAll() {
  if (!files_.lockFolder()) throw ViewTableError(files_.error());
  // A link, a file that someone else wrote and a folder all stay.
  std::vector<StaleFile> stale = findStaleContinuationFiles();
  std::erase_if(stale, [this](const StaleFile& file) { return !isOwnStaleFile(file); });
  std::sort(stale.begin(), stale.end(), [](const StaleFile& a, const StaleFile& b) { return a.number < b.number; });
  // They go right after the new set is in place, so that the files of both
  // sets stand together as briefly as can be.
  for (const StaleFile& file : stale) files_.removeWhenPlaced(file.name);
  bool committed = files_.commit();
  std::string removed;
  for (const std::string& name : files_.removed()) removed += "[Removed File: " + name + "]\n";
  if (!committed) throw ViewTableError(files_.error());
  std::fputs(progressText_.c_str(), progress_);
  std::fputs(removed.c_str(), progress_);
  progressText_.clear();
}

std::string cLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      out += formatText("\\%03o", c);
    } else if (c == '?' && i + 1 < text.size() && text[i + 1] == '?') {
      out += "?\\";
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string upperCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string viewNameProblem(std::string_view name) {
  std::string shown = "\"" + cLiteral(name) + "\"";
  if (!isAsciiIdentifier(name)) {
    return "view name " + shown + " is not a C++ identifier";
  }
  bool numbered = name.size() > 1 && (name[0] == 'E' || name[0] == 'F') &&
                  std::all_of(name.begin() + 1, name.end(), isDigit);
  if (numbered || name.starts_with("_init_") || std::find(std::begin(ownNames), std::end(ownNames), name) != std::end(ownNames)) {
    return "view name " + shown + " is a name the view table declares itself";
  }
  if (isCppKeywordWord(name) || isCppContextualWord(name)) {
    return "view name " + shown + " is a C++ keyword";
  }
  if (isReserved(name)) return "view name " + shown + " is reserved by the headers or the compiler of the view table";
  return {};
}

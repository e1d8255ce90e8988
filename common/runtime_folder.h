// The runtime folder that Qt wants in XDG_RUNTIME_DIR: when the session names
// none, a program that opens windows makes a private one of its own (mode
// 0700, under the temporary folder), names it in XDG_RUNTIME_DIR for the
// rest of the run, and removes it when it ends, instead of letting Qt warn
// and leave a shared folder behind.
#pragma once
#include <string>

class PrivateRuntimeFolder {
public:
  // Makes and names the folder when XDG_RUNTIME_DIR is unset or empty; when
  // the folder cannot be made, nothing is set and Qt falls back as it would.
  PrivateRuntimeFolder();
  // Removes the folder it made, with whatever the run left in it, and unsets
  // the variable again.
  ~PrivateRuntimeFolder();
  // The same, now: for a run that ends without its destructors.
  void remove();
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

  // The folder made here; empty when the session had one.
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

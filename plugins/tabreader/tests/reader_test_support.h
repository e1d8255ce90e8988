// Reading class-file texts through the reader's entry point in tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model_dump.h"
#include "model_records.h"
#include "tabreader.h"
#include "testing/test_files.h"

// Lets a unique_ptr free a read model through freeOwnedModule.
struct ModuleDeleter {
  void operator()(ModuleNode* module) const { freeOwnedModule(module); }
};
using ModulePtr = std::unique_ptr<ModuleNode, ModuleDeleter>;

// The result of reading one text as a class file, with what the reader said.
struct ReadResult {
  ModulePtr module;
  std::string out;
  std::string err;
  std::string path;
};

// Every call shares one temporary folder and, by default, one file name, so each call overwrites
// the last text; both standard streams are captured around ParseClsFile.
inline ReadResult readText(const std::string& text, const std::string& name = "in_.cls") {
  static testing_support::TempDir dir;
  ReadResult result;
  result.path = dir.file(name);
  testing_support::writeFile(result.path, text);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  result.module.reset(ParseClsFile(result.path.c_str()));
  result.err = testing::internal::GetCapturedStderr();
  result.out = testing::internal::GetCapturedStdout();
  return result;
}

template <typename Record>
Record* element(NodeList* list, int index) {
  // The list's own node is a head: elements begin at its next, and a null list or an index past
  // the end gives null.
  NodeList* node = list ? list->next : nullptr;
  for (int i = 0; node && i < index; ++i) node = node->next;
  return node ? static_cast<Record*>(node->data) : nullptr;
}

// Counts the elements after the head node; a null list counts 0.
inline int count(NodeList* list) {
  int n = 0;
  for (NodeList* node = list ? list->next : nullptr; node; node = node->next) ++n;
  return n;
}

// What a call writes to standard error is handed back and still reaches standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <stdexcept>

#include "standard_error_capture.h"

namespace {

TEST(StandardErrorCapture, KeepsWhatTheCallWroteAndPassesItOn) {
  // gtest's capture sits beneath the call's own redirection, so it shows only what reached
  // standard error once captureStandardError had put it back.
  testing::internal::CaptureStderr();
  std::string captured = win32::captureStandardError([] {
    // Text written through stdio and text written straight to the descriptor both land in the
    // capture, in the order they were written.
    std::fprintf(stderr, "a.cls:3: ");
    ::write(STDERR_FILENO, "bad line\n", 9);
  });
  std::fprintf(stderr, "after\n");
  EXPECT_EQ(captured, "a.cls:3: bad line\n");
  // The captured text was passed on to standard error before "after" was printed, so it appears
  // exactly once there.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.cls:3: bad line\nafter\n");
}

// The file descriptors this process holds open.
std::ptrdiff_t openDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST(StandardErrorCapture, PutsStandardErrorBackWhenTheCallThrows) {
  testing::internal::CaptureStderr();
  // The count is taken before the call, so a temporary file or saved copy of standard error left
  // open would show up as a larger count afterwards.
  const std::ptrdiff_t open = openDescriptors();
  EXPECT_THROW(win32::captureStandardError([] { throw std::runtime_error("x"); }), std::runtime_error);
  EXPECT_EQ(openDescriptors(), open) << "the capture's file is closed";
  std::fprintf(stderr, "after\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
  // After the throw, a fresh capture still works, and a call that writes nothing gives empty text.
  EXPECT_EQ(win32::captureStandardError([] {}), "");
}

}  // namespace

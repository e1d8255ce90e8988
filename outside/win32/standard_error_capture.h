// What a library call writes to standard error, kept for the caller: a plug-in
// says why it refused its input only there.
#pragma once
#include <functional>
#include <string>

namespace win32 {

// Runs call with standard error going into a file of its own, puts standard
// error back, passes the text on to it unchanged and returns the text. When
// standard error cannot be redirected, call runs as it is and the text is empty.
std::string captureStandardError(const std::function<void()>& call);

}  // namespace win32

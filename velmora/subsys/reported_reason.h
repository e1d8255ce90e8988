// What a plug-in or a program said on standard error, shaped for a message box.
#pragma once
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kReportedReasonLines = 10;

// The first lines of the text (at most kReportedReasonLines), without the line
// ends after the last; empty when the text holds nothing but line ends.
std::string reportedReason(std::string_view text);

// Each line of a file in the current folder at which the reason of the text
// (reportedReason) puts an error, as the schema emitter names them ("In file
// X:" and then "Error on line N."), quoted as the file holds it now:
// "\nLine N of X: ...". Empty when there is none, or it is not there.
std::string quotedErrorLines(std::string_view text);

}  // namespace velmora

// What a plug-in or a program said on standard error, shaped for a message box.
#pragma once
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kReportedReasonLines = 10;

// The first lines of the text (at most kReportedReasonLines), without the line
// ends after the last; empty when the text holds nothing but line ends.
std::string reportedReason(std::string_view text);

}  // namespace velmora

// The reason a tool reported, cut to its first lines.
#include "reported_reason.h"

namespace velmora {

std::string reportedReason(std::string_view text) {
  std::size_t end = 0;
  for (int line = 0; line < kReportedReasonLines && end < text.size(); ++line) {
    std::size_t lineEnd = text.find('\n', end);
    end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
  }
  std::string reason(text.substr(0, end));
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

}  // namespace velmora

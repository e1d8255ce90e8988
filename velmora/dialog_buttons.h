// The push buttons that the editor's dialog and page templates share.
#pragma once

namespace velmora {

inline constexpr int kOkButton = 502;
inline constexpr int kCancelButton = 503;
inline constexpr int kHelpButton = 504;

}  // namespace velmora

#pragma once

// The paths of the host's classes that the game calls.
namespace HostClass {
inline constexpr char kUtil[] = "com/movra/zv2/Util";
inline constexpr char kClientIndex[] = "name/plo/update/ClientIndex";
inline constexpr char kWebView[] = "name/plo/util/TQWebView";
}  // namespace HostClass

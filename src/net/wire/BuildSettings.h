#pragma once

#include <string_view>

// What a client and its server must agree on. The two texts are set when building, and must never be logged.
namespace wire {

inline constexpr int kProtocolVersion = 8;

std::string_view clientPassword();
std::string_view logoutCode();

}  // namespace wire

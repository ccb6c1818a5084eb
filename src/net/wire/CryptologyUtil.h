#pragma once

#include <string>
#include <string_view>

// Standard base64, without line breaks.
namespace CryptologyUtil {

std::string encode64(std::string_view bytes);
// Stops at padding and never fails: characters outside the alphabet give garbage bytes.
std::string decode64(std::string_view text);

}  // namespace CryptologyUtil

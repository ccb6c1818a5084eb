#pragma once

#include <optional>
#include <string>
#include <string_view>

// One chat line.
struct TQChatMsg {
  static constexpr int kUnionChannel = 1;

  std::string from;  // as shown: channel, nickname and rank
  std::string msg;
  int channel = 0;  // 0 and 2 are the world
  int uid = -1;

  // The sender's nickname alone, out of "[channel] nickname[rank]"; a text without those marks as it stands.
  std::string nickname() const;
};

namespace MyJsonUtil {
// Nothing when the text is not a JSON object, which would show as an empty line.
std::optional<TQChatMsg> parseChat(std::string_view text);
}  // namespace MyJsonUtil

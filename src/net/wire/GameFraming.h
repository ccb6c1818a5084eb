#pragma once

#include <optional>
#include <string>
#include <string_view>

// The frames of the game protocol. A command is a line of packed JSON; a reply is six digits of length, then JSON.
namespace wire {

inline constexpr size_t kMaxCommandBytes = size_t{1} << 20;

std::string frameCommand(std::string_view json);
// Nothing when the text is too long for the header.
std::optional<std::string> frameReply(std::string_view json);

// Collects a stream's bytes however they were split or joined. Once broken, a reader gives no more.
class StreamReader {
 public:
  void feed(std::string_view bytes) { buffer_ += bytes; }
  bool broken() const { return broken_; }

 protected:
  // Removes a header and a body from the front and gives the body, if that much has arrived.
  std::optional<std::string> take(size_t headerSize, size_t bodySize);

  std::string buffer_;
  bool broken_ = false;
};

// The server's side. A frame or a command above kMaxCommandBytes breaks it.
class CommandReader : public StreamReader {
 public:
  std::optional<std::string> next();
};

// The client's side. A header that is not six digits breaks it.
class ReplyReader : public StreamReader {
 public:
  // What a header of six zeros reads as.
  static constexpr std::string_view kKeepAlive = "2";

  std::optional<std::string> next();
};

}  // namespace wire

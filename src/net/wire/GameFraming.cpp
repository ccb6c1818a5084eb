/*
 * Builds and splits the two kinds of frame in the game protocol. Bytes pile up in the reader's
 * buffer, and each call of next() removes at most one complete frame from the front, so a caller
 * repeats it until it gives nothing and then looks at broken().
 */
#include "net/wire/GameFraming.h"

#include <algorithm>

#include "net/wire/DataCompressionUtil.h"
#include "net/wire/Decimal.h"

namespace wire {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kHeaderSize = 6;

}  // namespace

std::string frameCommand(std::string_view json) { return DataCompressionUtil::pack(json).append(kLineEnd); }

// The length counts bytes and is padded with zeros: {"a":1} becomes 000007{"a":1}. The longest
// body is 999999 bytes.
std::optional<std::string> frameReply(std::string_view json) {
  const std::string length = std::to_string(json.size());
  if (length.size() > kHeaderSize) return std::nullopt;
  return std::string(kHeaderSize - length.size(), '0').append(length).append(json);
}

std::optional<std::string> StreamReader::take(size_t headerSize, size_t bodySize) {
  if (buffer_.size() < headerSize + bodySize) return std::nullopt;
  std::string body = buffer_.substr(headerSize, bodySize);
  buffer_.erase(0, headerSize + bodySize);
  return body;
}

std::optional<std::string> CommandReader::next() {
  const size_t end = buffer_.find(kLineEnd);
  // Without a line end `end` is npos, so the whole buffer is measured; a peer that never ends its
  // line cannot make it grow unnoticed.
  broken_ |= std::min(end, buffer_.size()) > kMaxCommandBytes;
  if (broken_ || end == std::string::npos) return std::nullopt;
  // The extra byte tells a command of exactly the allowed size from a longer one that was cut.
  std::string command = DataCompressionUtil::unpack(std::string_view(buffer_).substr(0, end), kMaxCommandBytes + 1);
  buffer_.erase(0, end + kLineEnd.size());
  broken_ = command.size() > kMaxCommandBytes;
  if (broken_) return std::nullopt;
  return command;
}

std::optional<std::string> ReplyReader::next() {
  if (broken_ || buffer_.size() < kHeaderSize) return std::nullopt;
  // The server writes every length in full, so anything else is a frame that lied about its length, and what follows
  // it can no longer be told apart.
  const std::string_view header = std::string_view(buffer_).substr(0, kHeaderSize);
  broken_ = !std::ranges::all_of(header, [](char c) { return c >= '0' && c <= '9'; });
  if (broken_) return std::nullopt;
  const int length = Decimal::toInt(header);
  // Until the body is complete nothing is removed, and the next call reads the same header again.
  // For length 0 this drops the header alone.
  auto body = take(kHeaderSize, static_cast<size_t>(length));
  return length == 0 ? std::string(kKeepAlive) : body;
}

}  // namespace wire

#include "net/wire/ChatFraming.h"

namespace wire {
namespace {

constexpr size_t kHeaderSize = 4;
constexpr size_t kMaxBodySize = 0xFFFFFF;
constexpr uint8_t kMaxFlag = 7;
// A data package longer than this that does not open with a message's flag is taken for a header read out of step:
// after a length that lied by four, the first bytes of a response, whose id fills the length's top byte, announce a
// body that would never come. A shorter one with a bad flag is read, and dropped as a message.
constexpr size_t kLongBody = 0xFFFF;
constexpr uint8_t kMoreDigits = 0x80;

bool hasId(ChatMessage::Type type) { return type == ChatMessage::Type::Request || type == ChatMessage::Type::Response; }
bool hasRoute(ChatMessage::Type type) { return type != ChatMessage::Type::Response; }

size_t bigEndian(std::string_view bytes) {
  size_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
  return number;
}

// Reads from the front of a message and remembers whether it ever ran short.
struct Cursor {
  std::string_view rest;
  bool ranShort = false;

  std::string_view bytes(size_t count) {
    ranShort |= count > rest.size();
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
  }

  uint8_t byte() { return static_cast<uint8_t>(bigEndian(bytes(1))); }

  uint32_t varint() {
    uint32_t number = 0;
    for (unsigned shift = 0;; shift += 7) {
      const uint32_t digit = byte();
      if (shift < 32) number |= (digit & ~uint32_t{kMoreDigits}) << shift;
      if (!(digit & kMoreDigits)) return number;
    }
  }
};

}  // namespace

std::optional<std::string> encodePackage(PackageType type, std::string_view body) {
  const size_t size = body.size();
  if (size > kMaxBodySize) return std::nullopt;
  return std::string{static_cast<char>(type), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                     static_cast<char>(size)}
      .append(body);
}

std::string encodeMessage(const ChatMessage& message) {
  std::string bytes(1, static_cast<char>(static_cast<int>(message.type) << 1));
  if (hasId(message.type)) {
    uint32_t id = message.id;
    for (; id >= kMoreDigits; id >>= 7) bytes += static_cast<char>(id | kMoreDigits);
    bytes += static_cast<char>(id);
  }
  if (hasRoute(message.type)) {
    const std::string_view route = std::string_view(message.route).substr(0, UINT8_MAX);
    bytes += static_cast<char>(route.size());
    bytes += route;
  }
  return bytes + message.body;
}

std::optional<ChatMessage> decodeMessage(std::string_view bytes) {
  Cursor cursor{bytes};
  const uint8_t flag = cursor.byte();
  if (flag > kMaxFlag) return std::nullopt;

  ChatMessage message{.type = static_cast<ChatMessage::Type>(flag >> 1)};
  if (hasId(message.type)) message.id = cursor.varint();
  if (hasRoute(message.type)) {
    if (flag & 1) {
      message.routeCode = static_cast<uint16_t>(bigEndian(cursor.bytes(2)));
    } else {
      message.route = cursor.bytes(cursor.byte());
    }
  }
  if (cursor.ranShort) return std::nullopt;
  message.body = cursor.rest;
  return message;
}

std::optional<TQChatPackage> PackageReader::next() {
  if (broken_ || buffer_.size() < kHeaderSize) return std::nullopt;
  const auto type = static_cast<PackageType>(buffer_.front());
  const size_t size = bigEndian(std::string_view(buffer_).substr(1, kHeaderSize - 1));
  // A type that no peer sends means that the last length lied and this is no header: what follows is out of step.
  const bool knownType = type >= PackageType::Handshake && type <= PackageType::Kick;
  const bool outOfStep = type == PackageType::Data && size > kLongBody && buffer_.size() > kHeaderSize &&
                         static_cast<uint8_t>(buffer_[kHeaderSize]) > kMaxFlag;
  broken_ = size > maxBodySize_ || (size > 0 && !knownType) || outOfStep;
  auto body = broken_ ? std::nullopt : take(kHeaderSize, size);
  if (!body) return std::nullopt;
  return TQChatPackage{size == 0 ? PackageType::Heartbeat : type, std::move(*body)};
}

}  // namespace wire

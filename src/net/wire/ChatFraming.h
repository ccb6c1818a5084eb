#pragma once

#include <cstdint>

#include "net/wire/GameFraming.h"

// The chat protocol: packages of a type byte, a 24-bit length and a body. A data package's body is a message.
namespace wire {

namespace ChatRoute {
inline constexpr std::string_view kQueryEntry = "gate.gateHandler.queryEntry";
inline constexpr std::string_view kCutOffGate = "gate.gateHandler.cutoffGater";
inline constexpr std::string_view kEnter = "connector.entryHandler.enter";
inline constexpr std::string_view kExit = "connector.entryHandler.exit";
inline constexpr std::string_view kJoinUnion = "area.unionHandler.initUnion";
inline constexpr std::string_view kLeaveUnion = "area.unionHandler.exitUnion";
inline constexpr std::string_view kSend = "chat.chatHandler.send";
inline constexpr std::string_view kOnChat = "onChat";
}  // namespace ChatRoute

// A line names its channel by the alliance's name, or by this.
inline constexpr std::string_view kWorldChannel = "-1";

enum class PackageType : uint8_t { Handshake = 1, HandshakeAck, Heartbeat, Data, Kick };

struct TQChatPackage {
  PackageType type = PackageType::Heartbeat;
  std::string body;
};

struct ChatMessage {
  enum class Type : uint8_t { Request, Notify, Response, Push };

  Type type = Type::Request;
  uint32_t id = 0;    // of requests and responses
  std::string route;  // of all but responses; at most 255 bytes
  std::string body;
  std::optional<uint16_t> routeCode;  // in place of the route; read but never written
};

// Nothing when the body is too long for the header.
std::optional<std::string> encodePackage(PackageType type, std::string_view body = {});
std::string encodeMessage(const ChatMessage& message);
// Nothing when the bytes are too few or the flag byte is unknown.
std::optional<ChatMessage> decodeMessage(std::string_view bytes);

class PackageReader : public StreamReader {
 public:
  // A longer body breaks the reader, as does a package of a type that is not known, or a long data package whose
  // body does not open with a message's flag.
  explicit PackageReader(size_t maxBodySize = SIZE_MAX) : maxBodySize_(maxBodySize) {}

  // An empty package is a heartbeat, whatever its type byte says.
  std::optional<TQChatPackage> next();

 private:
  size_t maxBodySize_;
};

}  // namespace wire

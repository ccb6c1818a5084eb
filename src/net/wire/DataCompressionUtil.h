#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The zlib streams of the game protocol.
namespace DataCompressionUtil {

// A few kilobytes can inflate to gigabytes, so inflating always has a limit.
inline constexpr std::size_t kMaxInflatedSize = std::size_t{16} << 20;

// An unfinished stream, as the protocol wants it: header, data and a sync flush; no final block, no checksum.
std::string compressData(std::string_view text);
// Takes finished and unfinished streams. Gives what was inflated before an error, and at most `limit` bytes.
std::string unCompressData(std::string_view stream, std::size_t limit = kMaxInflatedSize);

// Base64 around a stream: the form of every command and of the large payloads inside replies.
std::string pack(std::string_view text);
std::string unpack(std::string_view packed, std::size_t limit = kMaxInflatedSize);

// Finished raw-deflate streams, without a header. Nothing when the input cannot be compressed or is not such a stream.
std::optional<std::string> gzipCompress(std::string_view bytes);
std::optional<std::string> gzipUnCompress(std::string_view stream);
// The same, with a line on the standard log stream when they fail.
std::optional<std::string> gzipCompressData(std::string_view text);
std::optional<std::string> gzipUnCompressData(std::string_view stream);

}  // namespace DataCompressionUtil

/*
 * Compresses and inflates whole buffers in memory through zlib, in two forms: streams with a zlib
 * header, left open by a sync flush, and raw-deflate streams that must reach a final block. Both
 * directions share one chunk loop, which hands back the bytes together with whether the stream
 * ended. The header form ignores that flag and keeps whatever it got, while the raw form gives
 * nothing without it.
 */
#include "net/wire/DataCompressionUtil.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

#include "net/wire/CryptologyUtil.h"

namespace {

constexpr int kWithHeader = MAX_WBITS;
// A negative window size tells zlib to write or expect neither header nor checksum.
constexpr int kRaw = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

struct Output {
  std::string bytes;
  bool finished = false;
};

// Runs `step` (deflate or inflate) over the whole input until a round leaves room in its chunk.
Output pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input, std::size_t limit) {
  stream.next_in = static_cast<const Bytef*>(static_cast<const void*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  Output output;
  std::array<char, 16384> chunk{};
  // A full chunk may hide more pending output, so the loop goes round again; room left over means
  // the input is used up or the step cannot go on.
  do {
    stream.next_out = static_cast<Bytef*>(static_cast<void*>(chunk.data()));
    stream.avail_out = static_cast<uInt>(chunk.size());
    // A sync flush never ends a deflate stream, so the flag stays false there. An error reads as
    // unfinished too, and the bytes written before it are still kept.
    output.finished = step(&stream, flush) == Z_STREAM_END;
    output.bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  } while (stream.avail_out == 0 && !output.finished && output.bytes.size() < limit);
  // Whole chunks can overshoot: with a limit of 20000, two rounds may collect 32768 bytes.
  output.bytes.resize(std::min(output.bytes.size(), limit));
  return output;
}

Output deflateAll(std::string_view input, int level, int windowBits, int flush) {
  // The zeroed allocator fields make zlib use its own allocation functions.
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  Output output = pump(stream, deflate, flush, input, std::string::npos);
  deflateEnd(&stream);
  return output;
}

Output inflateAll(std::string_view input, int windowBits, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, windowBits) != Z_OK) return {};
  Output output = pump(stream, inflate, Z_SYNC_FLUSH, input, limit);
  inflateEnd(&stream);
  return output;
}

std::optional<std::string> whenFinished(Output output) {
  if (!output.finished) return std::nullopt;
  return std::move(output.bytes);
}

std::optional<std::string> reportingFailure(std::optional<std::string> result, std::string_view complaint) {
  if (!result) std::clog << complaint << '\n';
  return result;
}

}  // namespace

namespace DataCompressionUtil {

std::string compressData(std::string_view text) {
  return deflateAll(text, Z_BEST_COMPRESSION, kWithHeader, Z_SYNC_FLUSH).bytes;
}

std::string unCompressData(std::string_view stream, std::size_t limit) {
  return inflateAll(stream, kWithHeader, limit).bytes;
}

std::string pack(std::string_view text) { return CryptologyUtil::encode64(compressData(text)); }

std::string unpack(std::string_view packed, std::size_t limit) {
  return unCompressData(CryptologyUtil::decode64(packed), limit);
}

std::optional<std::string> gzipCompress(std::string_view bytes) {
  // Empty input is refused here, while gzipUnCompress takes an empty stream as empty text.
  if (bytes.empty()) return std::nullopt;
  return whenFinished(deflateAll(bytes, Z_DEFAULT_COMPRESSION, kRaw, Z_FINISH));
}

std::optional<std::string> gzipUnCompress(std::string_view stream) {
  if (stream.empty()) return std::string();
  // Output stopped by the limit has not reached its final block, so an oversized stream gives
  // nothing instead of a shortened text.
  return whenFinished(inflateAll(stream, kRaw, kMaxInflatedSize));
}

std::optional<std::string> gzipCompressData(std::string_view text) {
  return reportingFailure(gzipCompress(text), "压缩失败...");
}

std::optional<std::string> gzipUnCompressData(std::string_view stream) {
  return reportingFailure(gzipUnCompress(stream), "解压失败...");
}

}  // namespace DataCompressionUtil

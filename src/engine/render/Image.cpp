#include "engine/render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/render/Surface.h"

namespace {

constexpr int kLargestSide = 16384;
constexpr size_t kWholeFile = std::numeric_limits<size_t>::max();

// A ".pvr.ccz" file is a short header and then a zlib stream of a PVR header and the pixels.
constexpr size_t kCczHeaderSize = 16;
constexpr size_t kPvrHeaderSize = 52;

std::vector<uint8_t> readStart(const std::string& path, size_t limit) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  std::vector<uint8_t> bytes(std::min(static_cast<size_t>(file.tellg()), limit));
  file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

bool startsWith(const std::vector<uint8_t>& bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

std::optional<PixelSize> plausibleSize(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

uint32_t wordAt(const uint8_t* bytes) {
  uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

class PvrReader {
 public:
  explicit PvrReader(std::vector<uint8_t> file) : file_(std::move(file)) {
    if (!startsWith(file_, "CCZ!") || file_.size() < kCczHeaderSize) return;
    stream_.next_in = file_.data() + kCczHeaderSize;
    stream_.avail_in = static_cast<uInt>(file_.size() - kCczHeaderSize);
    inflateInit(&stream_);
  }
  PvrReader(const PvrReader&) = delete;
  ~PvrReader() { inflateEnd(&stream_); }

  std::optional<PixelSize> readHeader() {
    std::vector<uint8_t> header(kPvrHeaderSize);
    if (!read(header) || !startsWith(header, "PVR\3")) return std::nullopt;
    return plausibleSize(SDL_SwapLE32(wordAt(&header[28])), SDL_SwapLE32(wordAt(&header[24])));
  }

  bool read(std::vector<uint8_t>& bytes) {
    stream_.next_out = bytes.data();
    stream_.avail_out = static_cast<uInt>(bytes.size());
    inflate(&stream_, Z_SYNC_FLUSH);
    return stream_.avail_out == 0;
  }

 private:
  std::vector<uint8_t> file_;
  z_stream stream_{};
};

// Grey or colour without alpha, and no chunk of transparency before the pixels. Unsure when the start ends first.
bool pngIsOpaque(const std::vector<uint8_t>& start) {
  constexpr uint8_t kGrey = 0;
  constexpr uint8_t kColour = 2;
  if (start[25] != kGrey && start[25] != kColour) return false;
  constexpr size_t kSignatureSize = 8;
  constexpr size_t kFraming = 12;  // length, type, and a checksum after the data
  for (size_t chunk = kSignatureSize; chunk + 8 <= start.size();) {
    const std::string_view type(reinterpret_cast<const char*>(&start[chunk + 4]), 4);
    if (type == "tRNS") return false;
    if (type == "IDAT") return true;
    chunk += kFraming + SDL_SwapBE32(wordAt(&start[chunk]));
  }
  return false;
}

std::optional<Image> loadPvr(const std::string& path) {
  PvrReader reader(readStart(path, kWholeFile));
  const auto size = reader.readHeader();
  if (!size) return std::nullopt;
  Image image(*size);
  if (!reader.read(image.pixels)) return std::nullopt;
  return image;
}

// A stream that appends whatever the encoder writes to a text, and owns nothing.
SDL_RWops* collector(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
  if (path.ends_with(".ccz")) return loadPvr(path);

  const Surface file(IMG_Load(path.c_str()));
  const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return std::nullopt;
  Image image({rgba->w, rgba->h});
  std::memcpy(image.pixels.data(), rgba->pixels, image.pixels.size());
  for (uint8_t *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return image;
}

std::optional<ImageHeader> Image::measure(const std::string& path) {
  const std::vector<uint8_t> start = readStart(path, 4096);
  const auto header = [](std::optional<PixelSize> size, bool opaque) {
    return size ? std::optional(ImageHeader{*size, opaque}) : std::nullopt;
  };
  if (path.ends_with(".ccz")) return header(PvrReader(start).readHeader(), false);
  if (startsWith(start, "\x89PNG") && start.size() >= 26) {
    return header(plausibleSize(SDL_SwapBE32(wordAt(&start[16])), SDL_SwapBE32(wordAt(&start[20]))),
                  pngIsOpaque(start));
  }
  const Surface decoded(IMG_Load(path.c_str()));
  return header(decoded ? plausibleSize(decoded->w, decoded->h) : std::nullopt, startsWith(start, "\xff\xd8\xff"));
}

void Image::savePng(const std::string& path) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), size.width, size.height,
                                                           32, size.width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), collector(bytes), 1) != 0) {
    throw std::runtime_error(strf("cannot encode %s: %s", path, SDL_GetError()));
  }
  // The encoder's own file ignores a failed write, which on a full disk leaves a picture cut short: the file is written
  // here instead, and each step of it checked.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error(strf("cannot write %s: %s", path, std::generic_category().message(errno)));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file) return;
  const int error = errno;
  // What did reach the disk is not a picture, and is not left to pass for one. A link under the name is not what was
  // written, and a device is no file of ours: both stay.
  std::error_code ignored;
  if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular) {
    std::filesystem::remove(path, ignored);
  }
  throw std::runtime_error(strf("cannot write %s: %s", path, std::generic_category().message(error)));
}

Image Image::halved() const {
  Image half({std::max(1, size.width / 2), std::max(1, size.height / 2)});
  // A side of one pixel stays one, and is read twice.
  const size_t nextColumn = size.width > 1 ? 4 : 0;
  const int nextRow = size.height > 1 ? 1 : 0;
  for (int y = 0; y < half.size.height; ++y) {
    const uint8_t* upper = at(0, 2 * y);
    const uint8_t* lower = at(0, 2 * y + nextRow);
    uint8_t* out = half.at(0, y);
    for (const uint8_t* end = out + size_t{4} * half.size.width; out != end; upper += 8, lower += 8) {
      for (int channel = 0; channel < 4; ++channel, ++out) {
        const int sum = upper[channel] + upper[channel + nextColumn] + lower[channel] + lower[channel + nextColumn];
        *out = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

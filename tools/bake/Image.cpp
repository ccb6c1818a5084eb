/*
 * Reads PNG files into straight RGBA pixels and writes such pixels in the format that the file's
 * extension asks for. PNG goes through libpng and JPEG through stb. For .ccz, pvrOf() builds an
 * uncompressed PVR texture in memory and cczOf() wraps it in a zlib-packed container. The two
 * headers use opposite byte orders, so each has its own append function.
 */
#include "bake/Image.h"

#include <png.h>
#include <stb_image_write.h>
#include <zlib.h>

namespace bake {
namespace {

void appendLittleEndian(std::string& bytes, uint32_t word) {
  for (const int shift : {0, 8, 16, 24}) bytes += char(word >> shift);
}

void appendBigEndian(std::string& bytes, uint32_t word) {
  for (const int shift : {24, 16, 8, 0}) bytes += char(word >> shift);
}

std::string pvrOf(const Image& image) {
  constexpr uint32_t kPremultiplied = 2;
  std::string bytes = "PVR\3";
  appendLittleEndian(bytes, kPremultiplied);
  // The pixel format is eight bytes: the channel names in order, then the bits of each, 8 in
  // octal.
  bytes += "rgba\10\10\10\10";
  // Colour space, channel type, height, width, depth, surfaces, faces, mipmap levels, bytes of metadata.
  for (const int word : {0, 0, image.height, image.width, 1, 1, 1, 1, 0}) appendLittleEndian(bytes, word);
  bytes.reserve(bytes.size() + image.pixels.size() * sizeof(Image::Pixel));
  for (const auto& [red, green, blue, alpha] : image.pixels) {
    // Colours are multiplied by alpha here, as the flag in the header declares. Adding 127 rounds
    // to nearest: 200 at alpha 128 gives 100.
    for (const int channel : {red, green, blue}) bytes += char((channel * alpha + 127) / 255);
    bytes += char(alpha);
  }
  return bytes;
}

std::string cczOf(const std::string& contents) {
  constexpr uint32_t kZlibAndVersion = 0x0000'0002;
  constexpr int kLevel = 3;
  // compressBound() is the largest size the packed data can have; compress2() then sets `size` to
  // the real one.
  std::vector<Bytef> packed(compressBound(contents.size()));
  uLongf size = packed.size();
  if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(contents.data()), contents.size(), kLevel)) {
    throw Error("cannot compress the texture");
  }
  std::string bytes = "CCZ!";
  // The unpacked length goes into the header, so that a reader can allocate its buffer before
  // unpacking.
  for (const uint32_t word : {kZlibAndVersion, 0U, uint32_t(contents.size())}) appendBigEndian(bytes, word);
  return bytes.append(packed.begin(), packed.begin() + long(size));
}

}  // namespace

Image Image::readPng(const fs::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, file.c_str())) {
    // Asking for RGBA makes libpng convert other kinds of PNG, such as grey or palette ones, to
    // the four bytes of a Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
  }
  throw Error("cannot read {}: {}", file.string(), +png.message);
}

void Image::write(const fs::path& file) const {
  bool written = false;
  if (file.extension() == ".png") {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    written = png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr);
  } else if (file.extension() == ".jpg") {
    constexpr int kQuality = 92;
    // JPEG has no transparency: stb skips the alpha byte and stores the colours as they are.
    written = stbi_write_jpg(file.c_str(), width, height, sizeof(Pixel), pixels.data(), kQuality);
  } else if (file.extension() == ".ccz") {
    writeFile(file, cczOf(pvrOf(*this)));
    written = true;
  } else {
    throw Error("a picture's file must end in .png, .jpg or .pvr.ccz");
  }
  if (!written) throw Error("cannot write {}", file.string());
}

}  // namespace bake

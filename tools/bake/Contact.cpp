/*
 * Picks pictures by pattern, has the studio render them, and lays them out in rows from left to
 * right on pages of fixed width. Each picture becomes a piece of SVG text in `elements`, and
 * finishPage() turns the collected text into one PNG. The position, row height and elements are
 * shared between the loop and finishPage(), so the loop must reset the position after a page is
 * finished.
 */
#include "bake/Contact.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace bake {
namespace {
constexpr double kPageSide = 1900, kGap = 8, kCaptionHeight = 14, kCaptionLetterWidth = 5.6;
}

std::vector<fs::path> writeContactSheet(const fs::path& file, const std::vector<std::string>& patterns, double zoom,
                                        const Manifest& manifest, const Studio& studio, const Cache& cache) {
  std::vector<const Picture*> pictures;
  for (const Picture& picture : manifest.pictures) {
    // The line breaks keep a pattern from matching across the end of one field and the start of
    // the next.
    const std::string known = picture.name + '\n' + picture.sheet + '\n' + picture.place;
    if (std::ranges::any_of(patterns, [&](auto& pattern) { return known.find(pattern) != known.npos; })) {
      pictures.push_back(&picture);
    }
  }
  if (pictures.empty()) throw Error("no picture matches");
  Progress progress("pictures rendered", studio.lacking(pictures), Progress::Clock::now());
  studio.render(pictures, progress);
  // Rows waste less room when pictures of about the same height stand together.
  std::ranges::stable_sort(pictures, {},
                           [](const Picture* picture) { return std::bit_width(unsigned(picture->height)); });

  std::vector<fs::path> pages;
  std::string elements;
  double x = kGap, y = kGap, rowHeight = 0;
  const auto finishPage = [&] {
    // The first page keeps the plain name: for "all.png" the files are all.png, all2.png,
    // all3.png.
    const std::string number = pages.empty() ? "" : std::to_string(pages.size() + 1);
    pages.push_back(file.parent_path() / (file.stem().string() + number + ".png"));
    rasterise(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="10" )"
                    R"(font-family="sans-serif" fill="#fff"><rect width="100%" height="100%" fill="#66793f"/>{}</svg>)",
                    kPageSide, y + rowHeight, std::exchange(elements, "")),
        pages.back(), Workbench(cache), cache);
  };
  for (const Picture* picture : pictures) {
    // Sizes are in pixels, so the zoom is divided by the pixels per point. A picture never exceeds
    // 1900 - 2 * 8 = 1884: one 3768 pixels wide is scaled by 0.5 at most.
    const double scale = std::min(zoom / kPixelsPerPoint, (kPageSide - 2 * kGap) / picture->width);
    const double width = picture->width * scale, height = picture->height * scale;
    // A long name widens the cell: 20 letters need 112, so a picture 50 wide takes 120 with the
    // gap.
    const double room = std::ceil(std::max(width, double(picture->name.size()) * kCaptionLetterWidth)) + kGap;
    // The first picture of a row stays there even if its name is too wide, or an empty row would
    // be left above it.
    if (x + room > kPageSide && x > kGap) {
      x = kGap;
      y += std::exchange(rowHeight, 0);
      if (y + height > kPageSide) {
        finishPage();
        y = kGap;
      }
    }
    const std::string box = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y, width, height);
    elements += fmt::format(R"(<rect {0} opacity=".08"/><image {0} href="{1}"/><text x="{2}" y="{3}">{4}</text>)", box,
                            picture->entry, x, y + height + kCaptionHeight - 3, escapeXml(picture->name));
    x += room;
    rowHeight = std::max(rowHeight, std::ceil(height) + kCaptionHeight + kGap);
  }
  finishPage();
  return pages;
}

}  // namespace bake

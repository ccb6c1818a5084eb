/*
 * Turns texts into what the game needs to show them: one merged string table, and bitmap fonts
 * that hold just the characters in use. A font is laid out here as a grid of equal cells, and the
 * same numbers go both into the SVG of its page and into its description, so the two must change
 * together. The page is rendered only later, when its product is made.
 */
#include "bake/Texts.h"

#include <cmath>

#include "bake/PropertyList.h"
#include "bake/Studio.h"

namespace bake {
namespace {

constexpr const char* kStringTable = "i18n/string_CN.plist";

std::string withLineBreaks(std::string text) {
  // The search goes on from the line break just put in, which cannot match again.
  for (size_t i = text.find("\\n"); i != text.npos; i = text.find("\\n", i)) text.replace(i, 2, "\n");
  return text;
}

}  // namespace

Product stringTable(const Sources& sources) {
  struct Text {
    std::string place, value;
  };
  std::map<std::string, Text> texts;
  for (const fs::path& file : sources.withExtension(".strings")) {
    int number = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
      const std::string place = fmt::format("{}:{}", sources.placeOf(file), ++number);
      if (trim(line).empty() || trim(line).starts_with('#')) continue;
      const size_t equals = line.find('=');
      if (equals == line.npos) throw Error("{}: expected KEY = TEXT", place);
      const std::string key(trim(line.substr(0, equals)));
      // The trimming comes before the replacement, so a line break written at either end of a text
      // is kept.
      const std::string value = withLineBreaks(std::string(trim(line.substr(equals + 1))));
      // `emplace` keeps the first text of a key. The same text again is accepted, while a
      // different one stops the bake and names both places.
      const Text& known = texts.emplace(key, Text{place, value}).first->second;
      if (known.value != value) throw Error("{}: \"{}\" has another text at {}", place, key, known.place);
    }
  }
  PropertyList list;
  // The map is sorted by key, so the table does not depend on which file a text stands in.
  for (const auto& [key, text] : texts) list.addText(key, text.value);
  return productOfBytes(kStringTable, "the *.strings files", list.finish());
}

std::set<std::string> charactersOf(const Row& font, const Sources& sources) {
  std::string text = font.option("letters", "");
  for (char c = ' '; c <= '~'; ++c) text += c;
  for (const std::string& folder : split(font.option("texts", "."), ',')) {
    for (const fs::path& file : filesBelow(sources.root() / folder)) {
      if (file.extension() == ".j" || file.extension() == ".json") text += readFile(file);
    }
  }
  std::set<std::string> characters;
  for (std::string& character : utf8Characters(text)) {
    // Leaves out line breaks, tabs and other control characters, which have no glyph.
    if (codePoint(character) >= ' ') characters.insert(std::move(character));
  }
  return characters;
}

std::vector<Product> fontProducts(const Row& font, const Sources& sources, const Templates& templates,
                                  const Cache& cache) {
  constexpr int kOverhang = 3;  // points around a glyph for its outline and shadow
  const int size = int(toNumber(font.option("size", ""))), line = int(toNumber(font.option("line", toText(size))));
  // A size of 20 gives cells of 26 points, which are 52 pixels.
  const int cell = size + 2 * kOverhang;
  const std::set<std::string> characters = charactersOf(font, sources);
  // A grid as near to a square as the count allows: 95 characters take 10 columns and, rounded up,
  // 10 rows.
  const int count = int(characters.size()), columns = int(std::ceil(std::sqrt(count)));
  const int width = columns * cell, height = (count + columns - 1) / columns * cell;
  const fs::path page = fs::path(font.name).replace_extension("png");

  constexpr int kPixels = kPixelsPerPoint;
  std::string description = fmt::format(
      "info face=\"{}\" size={} unicode=1 padding=0,0,0,0 spacing=0,0\n"
      "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\npage id=0 file=\"{}\"\nchars count={}\n",
      page.stem().string(), size * kPixels, line * kPixels, size * kPixels, width * kPixels, height * kPixels,
      page.filename().string(), count);
  std::string elements;
  int index = 0;
  for (const std::string& character : characters) {
    const int x = index % columns * cell, y = index / columns * cell;
    ++index;
    const Row glyph{font.place, "", font.source, {{"text", character}, {"size", toText(size)}}, {}};
    elements +=
        fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, templates.drawing(glyph, cell, cell, {}));
    // The template centres its glyph in the cell. ASCII is half as wide as the ideographs.
    const int advance = size * kPixels / (character.size() == 1 ? 2 : 1);
    description +=
        fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                    uint32_t(codePoint(character)), x * kPixels, y * kPixels, cell * kPixels, cell * kPixels,
                    (advance - cell * kPixels) / 2, (line - cell) * kPixels / 2, advance);
  }
  const std::string svg = templates.svgFile(elements, width, height);
  // The entry comes from the SVG text. The function holds its own copy of that text but only a
  // reference to the cache, which must outlive the products.
  return {productOfBytes(font.name, font.place, description),
          {page, font.place, Cache::entryFor(svg, ".png"),
           [svg, &cache](const Workbench& bench, const fs::path& file) { rasterise(svg, file, bench, cache); }}};
}

}  // namespace bake

/*
 * Loads the XML sources into a library and writes templates out as plain XML text. Loading sorts
 * the files into templates, palette colours and shared definitions, and expansions afterwards only
 * read them. An expansion walks a template's nodes recursively and appends to one output string,
 * while a chain of scopes supplies the values: a template starts from the palette and its own
 * parameters, and does not see its caller's variables. The shared definitions that a drawing
 * refers to are expanded last, when the SVG file is put together around it.
 */
#include "bake/Templates.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

// Attributes that place any template, beside the parameters that it declares.
const std::set<std::string_view> kPlacement = {"x",    "y",      "cx",   "cy",      "w",     "h",
                                               "side", "rotate", "flip", "opacity", "filter"};
// These describe the template element itself, so they do not count as parameters with a default.
const std::set<std::string_view> kNotParameters = {"id", "viewBox", "xmlns"};
constexpr std::string_view kPictureScheme = "picture:";
constexpr int kDeepestNesting = 40;

// Gathers the ids below the node but not its own, which for a symbol is the template's name. As
// this happens on loading, `valueOf` recognises a reference even where it comes before the element
// with that id.
void collectIds(pugi::xml_node node, std::set<std::string>& ids) {
  for (pugi::xml_node child : node.children()) {
    // An id that is worked out is data (a tile's number, say) and stays as it is.
    const std::string_view id = child.attribute("id").value();
    if (!id.empty() && !id.starts_with('{')) ids.emplace(id);
    collectIds(child, ids);
  }
}

// Works on text that is already written out, so it can rely on the double quotes that `attribute`
// puts around values. From url(#glow) it takes "glow"; repeated ids stay in the list.
std::vector<std::string> referencedIds(std::string_view text) {
  std::vector<std::string> ids;
  for (const std::string_view opening : {"url(#", "href=\"#"}) {
    for (size_t start = text.find(opening); start != text.npos; start = text.find(opening, start)) {
      start += opening.size();
      ids.emplace_back(text.substr(start, text.find_first_of(")\"", start) - start));
    }
  }
  return ids;
}

}  // namespace

// Writes out one picture or document.
class Templates::Expansion {
 public:
  // Serves for one call of `ofRow` or `ofDefinition`, since each moves the output away.
  Expansion(const Templates& library, PictureLookup pictures) : library_(library), pictures_(std::move(pictures)) {}

  // One use of a template.
  struct Use {
    const Template* source = nullptr;
    int number = 0;  // makes the ids of this use differ from those of the others
    int depth = 0;
    pugi::xml_node slot;  // the calling element, whose children <Slot/> stands for
    // This and `callerScope` point to objects on the stack of the calling expansion, which outlast
    // this use because the expansion is recursive.
    const Use* caller = nullptr;
    const Scope* callerScope = nullptr;
  };

  std::string ofRow(const Row& row, Values box) {
    const Template& source = library_.find(row.source);
    Values arguments = row.parameters;
    for (const auto& [name, value] : row.defaults) {
      // A default counts only where the template declares the name, and `emplace` lets the row's
      // own parameter win.
      if (source.node.attribute(name.c_str())) arguments.emplace(name, value);
    }
    // A document comes with an empty box and gets no group around it, so that its own element
    // stays the root.
    const bool placed = !box.empty();
    use(source, arguments, {}, {}, {&library_.palette_, std::move(box)}, placed);
    return std::move(out_);
  }

  std::string ofDefinition(pugi::xml_node node) {
    Scope scope{&library_.palette_, {}};
    // With an empty Use, `valueOf` leaves ids as they are, so drawings can refer to the definition
    // by its plain id.
    element(node, {}, scope);
    return std::move(out_);
  }

 private:
  void use(const Template& source, const Values& arguments, pugi::xml_node slot, const Use& caller,
           const Scope& callerScope, bool placed = true) {
    // Each nested use is one deeper than its caller. Without this limit, a template that contains
    // itself would recurse until the stack runs out.
    if (caller.depth > kDeepestNesting) throw Error("a template uses itself");
    Scope scope{&library_.palette_, {}};
    // Has to come before the arguments are stored, because it replaces all the values of the scope
    // with the inner `w` and `h`.
    if (placed) openGroup(source, arguments, callerScope, scope);
    for (const auto& [name, value] : arguments) {
      if (kPlacement.contains(name)) continue;
      if (!source.node.attribute(name.c_str())) throw Error("{} has no parameter '{}'", source.place, name);
      scope.values[name] = value;
    }
    at(source.place, [&] {
      for (pugi::xml_attribute parameter : source.node.attributes()) {
        // Defaults are worked out in attribute order, so each can use the size, the arguments and
        // the parameters before it. A given argument replaces its default.
        if (kNotParameters.contains(parameter.name()) || scope.values.contains(parameter.name())) continue;
        std::string value = substitute(parameter.value(), scope);
        scope.values[parameter.name()] = std::move(value);
      }
      children(source.node, {&source, ++uses_, caller.depth + 1, slot, &caller, &callerScope}, scope);
    });
    if (placed) out_ += "</g>";
  }

  // Opens the group that carries a template into its box, and tells the template the size it has inside.
  void openGroup(const Template& source, const Values& arguments, const Scope& callerScope, Scope& scope) {
    double viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    std::istringstream(source.node.attribute("viewBox").value()) >> viewX >> viewY >> viewWidth >> viewHeight;
    const auto given = [&](std::string_view name, double fallback) {
      return arguments.contains(name) ? toNumber(arguments.find(name)->second) : fallback;
    };
    const auto inherited = [&](std::string_view name) {
      return callerScope.find(name) ? toNumber(*callerScope.find(name)) : 0.0;
    };
    // The size falls back from `w` or `h` to `side`, then to the caller's own size, so a template
    // used without any of them is as large as its caller.
    const double width = given("w", given("side", inherited("w"))), height = given("h", given("side", inherited("h")));
    const double centreX = given("cx", given("x", 0) + width / 2), centreY = given("cy", given("y", 0) + height / 2);
    const bool scaled = viewWidth > 0 && viewHeight > 0;
    // The smaller ratio fits the whole view into the box and keeps its proportions. A view of 100
    // by 50 in a box of 200 by 200 is scaled by min(2, 4) = 2 and covers 200 by 100, centred in
    // the box.
    const double scale = scaled ? std::min(width / viewWidth, height / viewHeight) : 1;
    // Without a viewBox, the template draws in the caller's units and is told the size of the box
    // itself.
    if (!scaled) viewWidth = width, viewHeight = height;
    scope.values = {{"w", toText(viewWidth)}, {"h", toText(viewHeight)}};

    const std::string flip = valueOr(arguments, "flip", "");
    out_ +=
        fmt::format(R"svg(<g transform="translate({:g} {:g}) rotate({:g}) scale({:g} {:g}) translate({:g} {:g})")svg",
                    centreX, centreY, given("rotate", 0), flip == "x" ? -scale : scale, flip == "y" ? -scale : scale,
                    -viewX - viewWidth / 2, -viewY - viewHeight / 2);
    for (const char* name : {"opacity", "filter"}) attribute(name, valueOr(arguments, name, ""));
    out_ += '>';
  }

  void children(pugi::xml_node parent, const Use& current, const Scope& outer) {
    // A scope for each parent lets a Let reach the siblings after it and what they contain, and
    // ends it with the parent.
    Scope scope{&outer, {}};
    for (pugi::xml_node node : parent.children()) {
      if (node.type() == pugi::node_element) {
        element(node, current, scope);
      } else {
        // The parser has decoded the entities, and inserted values may hold special characters
        // too, so the text is escaped anew.
        out_ += escapeXml(substitute(node.value(), scope));
      }
    }
  }

  void element(pugi::xml_node node, const Use& current, Scope& scope) {
    const std::string tag = node.name();
    const auto value = [&](const char* name) { return valueOf(node.attribute(name), current, scope); };
    // Tested first, so that an element left out evaluates nothing else and looks up no picture or
    // template.
    if (node.attribute("if") && !isTrue(value("if"))) return;

    if (tag == "Let") {
      for (pugi::xml_attribute each : node.attributes()) {
        std::string result = value(each.name());
        scope.values[each.name()] = std::move(result);
      }
    } else if (tag == "For") {
      loop(node, current, scope);
    } else if (tag == "Slot") {
      // The children of the calling element expand with the caller's use and scope, so their
      // variables, ids and any Slot among them mean what they mean where they were written.
      if (current.slot) children(current.slot, *current.caller, *current.callerScope);
    } else if (std::isupper(static_cast<unsigned char>(tag[0]))) {
      Values arguments;
      for (pugi::xml_attribute each : node.attributes()) arguments[each.name()] = valueOf(each, current, scope);
      // `if` and `is` steer the expansion itself; `use` would refuse them as unknown parameters.
      arguments.erase("if");
      arguments.erase("is");
      const std::string name = tag == "Use" ? value("is") : tag;
      // An empty `is` draws nothing, which lets a parameter leave out a part.
      if (!name.empty()) use(library_.find(name), arguments, node, current, scope);
    } else {
      out_ += '<' + tag;
      for (pugi::xml_attribute each : node.attributes()) {
        if (each.name() != std::string_view("if")) attribute(each.name(), valueOf(each, current, scope));
      }
      out_ += '>';
      children(node, current, scope);
      out_ += "</" + tag + '>';
    }
  }

  void loop(pugi::xml_node node, const Use& current, const Scope& scope) {
    const auto value = [&](const char* name) { return substitute(node.attribute(name).value(), scope); };
    std::vector<std::string> items;
    if (node.attribute("count")) {
      // A negative count gives no rounds and a fraction is cut off, so 2.7 gives two. The items
      // are empty; only the index differs between rounds.
      items.resize(size_t(std::max(0.0, toNumber(value("count")))));
    } else if (node.attribute("letters")) {
      items = utf8Characters(value("letters"));
    } else {
      items = split(value("in"), ' ');
      std::erase(items, "");
    }
    const std::vector<std::string> names = split(value("each"), ',');
    for (size_t i = 0; i < items.size(); ++i) {
      Scope round{&scope, {{node.attribute("index").as_string("i"), toText(double(i))}}};
      // A single name takes the whole item, commas included. Several names share its pieces: with
      // "x,y" the item "3,4" gives x=3 and y=4, while "5" leaves y empty, and surplus pieces are
      // dropped.
      std::vector<std::string> values = names.size() == 1 ? std::vector{items[i]} : split(items[i], ',');
      values.resize(names.size());
      for (size_t n = 0; n < names.size(); ++n) round.values[names[n]] = values[n];
      children(node, current, round);
    }
  }

  std::string valueOf(pugi::xml_attribute source, const Use& current, const Scope& scope) const {
    const std::string_view name = source.name(), raw = source.value();
    std::string value = substitute(raw, scope);
    // Checked after the substitution, so the name of a picture can be worked out from parameters.
    if (name == "href" && value.starts_with(kPictureScheme)) return pictures_(value.substr(kPictureScheme.size()));
    // Finds where an id starts in the three forms "glow", "url(#glow)" and "#glow"; other values
    // pass unchanged.
    const size_t idStart = name == "id" ? 0 : raw.starts_with("url(#") ? 5 : raw.starts_with('#') ? 1 : raw.npos;
    if (idStart == raw.npos || !current.source) return value;
    // Only ids that occur in the template get the prefix: in use 3, "url(#glow)" becomes
    // "url(#use3-glow)". Without it, two uses in one picture would share an id. Other references,
    // which may mean a shared definition, and colours stay as they are.
    const bool isOwnId = current.source->ids.contains(std::string(raw.substr(idStart, raw.find(')') - idStart)));
    return isOwnId ? value.insert(idStart, fmt::format("use{}-", current.number)) : value;
  }

  void attribute(std::string_view name, std::string_view value) {
    // An empty value leaves the attribute out altogether, so an expression can switch it off.
    if (!value.empty()) out_ += fmt::format(" {}=\"{}\"", name, escapeXml(value));
  }

  const Templates& library_;
  PictureLookup pictures_;
  std::string out_;
  int uses_ = 0;
};

Templates::Templates(const Sources& sources) {
  for (const fs::path& file : sources.all()) {
    if (file.extension() != ".svg" && file.extension() != ".xml") continue;
    const std::string place = sources.placeOf(file), text = readFile(file);
    // Nodes are only handles into their document. The deque never moves its elements as it grows,
    // so the nodes kept below stay valid.
    pugi::xml_document& document = files_.emplace_back();
    if (const auto result = document.load_string(text.c_str()); !result) {
      // The parser reports an offset; counting the line breaks before it gives the line.
      throw Error("{}:{}: {}", place, 1 + std::count(text.begin(), text.begin() + result.offset, '\n'),
                  result.description());
    }
    const pugi::xml_node root = document.document_element();
    // A root with neither child is one template, named after its file. Any other is a collection,
    // of which only symbols, palette and definitions are taken.
    if (!root.child("symbol") && !root.child("palette")) {
      add(file.stem(), root, place);
      continue;
    }
    for (pugi::xml_node symbol : root.children("symbol")) add(symbol.attribute("id").value(), symbol, place);
    for (pugi::xml_attribute colour : root.child("palette").attributes()) {
      if (!palette_.values.emplace(colour.name(), colour.value()).second) {
        throw Error("{}: the palette already has '{}'", place, colour.name());
      }
    }
    for (pugi::xml_node definition : root.child("defs").children()) {
      if (!definitions_.emplace(definition.attribute("id").value(), definition).second) {
        throw Error("{}: '{}' is already defined", place, definition.attribute("id").value());
      }
    }
  }
}

void Templates::add(const std::string& name, pugi::xml_node node, const std::string& place) {
  const auto [entry, added] = templates_.emplace(name, Template{fmt::format("{} ({})", place, name), node, {}});
  if (!added) throw Error("{}: the name is taken by {}", place, entry->second.place);
  collectIds(node, entry->second.ids);
}

const Templates::Template& Templates::find(const std::string& name) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) throw Error("there is no template named '{}'", name);
  return found->second;
}

std::string Templates::drawing(const Row& row, double width, double height, const PictureLookup& pictures) const {
  return Expansion(*this, pictures).ofRow(row, {{"w", toText(width)}, {"h", toText(height)}});
}

std::string Templates::svgFile(const std::string& elements, double width, double height) const {
  std::string definitions;
  std::set<std::string> seen;
  std::vector<std::string> wanted = referencedIds(elements);
  // Definitions can refer to further definitions, so the ids that each one mentions join the list
  // until it is empty.
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // `seen` writes each definition once and ends circular references. Ids that the elements
    // define themselves need no definition.
    if (!seen.insert(id).second || elements.find(" id=\"" + id + '"') != elements.npos) continue;
    if (!definitions_.contains(id)) throw Error("nothing has the id '{}'", id);
    const std::string definition = Expansion(*this, {}).ofDefinition(definitions_.at(id));
    definitions += definition;
    std::ranges::move(referencedIds(definition), std::back_inserter(wanted));
  }
  // The size is in pixels but the viewBox in points: 100 by 50 points become a picture of 200 by
  // 100 pixels, with the coordinates unchanged.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}"><defs>{}</defs>{}</svg>)",
      width * kPixelsPerPoint, height * kPixelsPerPoint, width, height, definitions, elements);
}

std::string Templates::document(const Row& row) const {
  const auto noPictures = [](const std::string&) -> std::string { throw Error("a document cannot hold pictures"); };
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Expansion(*this, noPictures).ofRow(row, {}) + '\n';
}

}  // namespace bake

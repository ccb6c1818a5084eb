/*
 * Builds a tree of values from the XML by recursion; lookups scan its children in order, and
 * numbers are parsed from the text on demand.
 */
#include "engine/core/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

PropertyList readValue(pugi::xml_node element, std::string key) {
  PropertyList value{.key = std::move(key)};
  const std::string_view kind = element.name();
  value.text = kind == "true" ? "1" : kind == "false" ? "0" : element.text().get();

  std::string nextKey;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) == "key") {
      nextKey = child.text().get();
    } else {
      // In a dictionary the key element came before this value; in an array none did, so the key
      // stays empty.
      value.children.push_back(readValue(child, nextKey));
    }
  }
  return value;
}

// Takes the next number off the text, skipping whatever stands before it.
float popNumber(std::string_view& text) {
  // With no number left, npos is cut to the text's length and the result is 0.
  text.remove_prefix(std::min(text.find_first_of("-.0123456789"), text.size()));
  float number = 0;
  text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
  return number;
}

// Stands in for a missing member, so lookups can be chained; has() knows it by address, which
// tells absent from present but empty.
const PropertyList kAbsent;

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view file) {
  const auto xml = Assets::read(file);
  if (!xml) return std::nullopt;
  auto list = parse(*xml);
  if (!list) reportMissing("property list in", file);
  return list;
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
  pugi::xml_document document;
  // The second flag keeps text of whitespace alone when it is an element's only child.
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return {};
  const pugi::xml_node root = document.child("plist").first_child();
  if (!root) return std::nullopt;
  return readValue(root, "");
}

const PropertyList& PropertyList::operator[](std::string_view member) const {
  for (const PropertyList& child : children) {
    if (child.key == member) return child;
  }
  return kAbsent;
}

bool PropertyList::has(std::string_view member) const { return &(*this)[member] != &kAbsent; }

float PropertyList::number() const {
  std::string_view rest = text;
  return popNumber(rest);
}

Rect PropertyList::rect() const {
  std::string_view rest = text;
  // Braces evaluate left to right, so "{{1,2},{30,40}}" yields 1, 2, 30, 40 in turn.
  return {popNumber(rest), popNumber(rest), popNumber(rest), popNumber(rest)};
}

#pragma once

#include <deque>
#include <pugixml.hpp>

#include "bake/Manifest.h"

namespace bake {

// The templates, shared definitions and palette of all *.svg and *.xml sources, and their expansion into plain XML.
class Templates {
 public:
  // Turns the NAME of an `href="picture:NAME"` into a file name.
  using PictureLookup = std::function<std::string(const std::string& name)>;

  explicit Templates(const Sources& sources);

  // The row's template as SVG elements that fill a box of the given size in points.
  std::string drawing(const Row& row, double width, double height, const PictureLookup& pictures) const;
  // Elements wrapped into an SVG file of the given size in points, with the shared definitions that they use.
  std::string svgFile(const std::string& elements, double width, double height) const;
  // The row's template as an XML file.
  std::string document(const Row& row) const;

 private:
  struct Template {
    std::string place;
    pugi::xml_node node;
    std::set<std::string> ids;
  };
  class Expansion;

  void add(const std::string& name, pugi::xml_node node, const std::string& place);
  const Template& find(const std::string& name) const;

  std::deque<pugi::xml_document> files_;
  std::map<std::string, Template> templates_;
  std::map<std::string, pugi::xml_node> definitions_;
  Scope palette_;
};

}  // namespace bake

/*
 * Builds the list as text in one growing string, in call order, so each `open` needs its `close`
 * before `finish` wraps the whole in the root dictionary.
 */
#pragma once

#include "bake/Expression.h"
#include "bake/Support.h"

namespace bake {

// Writes an XML property list whose root is a dictionary.
class PropertyList {
 public:
  void addText(std::string_view key, std::string_view text) { add(key, "string", text); }
  // The type follows the spelling: "12" is an integer, "1.5" and "1e3" are real, and what asNumber
  // rejects is a string.
  void addNumberOrText(std::string_view key, std::string_view value) {
    add(key, !asNumber(value) ? "string" : value.find_first_of(".e") == value.npos ? "integer" : "real", value);
  }
  void open(std::string_view key) { body_ += fmt::format("<key>{}</key><dict>\n", escapeXml(key)); }
  void close() { body_ += "</dict>\n"; }

  std::string finish() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + body_ + "</dict></plist>\n";
  }

 private:
  void add(std::string_view key, std::string_view type, std::string_view value) {
    body_ += fmt::format("<key>{0}</key><{1}>{2}</{1}>\n", escapeXml(key), type, escapeXml(value));
  }

  std::string body_;
};

}  // namespace bake

/*
 * Turns a JSON layout file into a tree of plain property lists. Reader parses the file and those
 * it names, gathers each written object into a Draft in which later sources override earlier ones,
 * then puts in the variables and expands the children. The parsed documents stay in files_ for the
 * Reader's whole life, because styles_ and the drafts point into them. The first fault stops the
 * descent, and read then reports it and returns nothing instead of a partial tree.
 */
#include "engine/ui/LayoutSource.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace ui {
namespace {

using Json = rapidjson::Value;
using Variables = std::map<std::string, std::string, std::less<>>;

// Deeper than this, a style or a file must be using itself.
constexpr int kDeepest = 48;

// A widget as written: its styles and its own members, gathered but not yet given their variables.
struct Draft {
  decltype(LayoutSource::properties) properties;
  Variables variables;
  std::vector<const Json*> children;
};

const Json* member(const Json& object, const char* name) {
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

// An absent member gives an empty list, so callers can loop over an optional one without a check.
std::vector<const Json*> items(const Json* oneOrMany) {
  if (!oneOrMany) return {};
  if (!oneOrMany->IsArray()) return {oneOrMany};
  std::vector<const Json*> result;
  for (const Json& item : oneOrMany->GetArray()) result.push_back(&item);
  return result;
}

// Goes through the variables in name order; a mark without a variable stays as written. With i as
// 2, "item{i}" becomes "item2".
std::string substitute(std::string text, const Variables& variables) {
  for (const auto& [name, value] : variables) {
    const std::string mark = "{" + name + "}";
    // Steps past the inserted value, so a value that contains its own mark cannot loop forever.
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

class Reader {
 public:
  std::optional<LayoutSource> read(const std::string& file) {
    file_ = file;
    std::vector<LayoutSource> roots;
    if (const Json* root = open(file)) expand(*root, {}, roots, 0);
    // A root that repeats 0 or 2 times is refused here as well.
    if (fault_.empty() && roots.size() != 1) fail("a file holds one root widget");
    if (fault_.empty()) return std::move(roots.front());
    reportMissing("widget", strf("%s: %s", file, fault_));
    return std::nullopt;
  }

 private:
  // Keeps the first fault, as later ones may only follow from it.
  void fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
  }

  // Parses a file once, and learns its styles and those of the files that it uses.
  const Json* open(const std::string& file) {
    // The entry exists before the files under "use" are opened, so two files that use each other
    // end here instead of recursing.
    const auto [entry, isNew] = files_.try_emplace(file);
    rapidjson::Document& document = entry->second;
    if (!isNew) return document.IsObject() ? &document : nullptr;

    // Numbers arrive as strings, in the form they were written, which is why scalar has no case
    // for them.
    constexpr unsigned kFlags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseNumbersAsStringsFlag;
    const std::string text = Assets::read(file).value_or("");
    if (document.Parse<kFlags>(text).HasParseError() || !document.IsObject()) {
      const auto line = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n') + 1;
      fail(strf("line %d of %s: %s", line, file, rapidjson::GetParseError_En(document.GetParseError())));
      return nullptr;
    }
    // Used files come first, so a style of the same name in this file replaces theirs.
    for (const Json* used : items(member(document, "use"))) open(Assets::sibling(file, scalar(*used)));
    if (const Json* styles = member(document, "styles"); styles && isObject(*styles)) {
      for (const auto& style : styles->GetObject()) styles_[style.name.GetString()] = &style.value;
    }
    return &document;
  }

  bool isObject(const Json& value) {
    if (!value.IsObject()) fail("an object was expected");
    return value.IsObject();
  }

  std::string scalar(const Json& value) {
    if (value.IsBool()) return value.GetBool() ? "true" : "false";
    if (value.IsString()) return value.GetString();
    fail("a text, a number or a boolean was expected");
    return "";
  }

  // Also refuses once there is a fault, which ends the loop in expand as well as the recursion.
  bool mayDescend(int depth) {
    if (depth > kDeepest) fail("a style or a file uses itself");
    return fault_.empty();
  }

  // Includes go first, then styles, then the object's own members, so the nearest wins: a style's
  // size of 10 gives way to an own size of 20. Children add up instead.
  void gather(const Json& written, Draft& draft, int depth) {
    if (!isObject(written) || !mayDescend(depth)) return;
    for (const Json* file : items(member(written, "include"))) {
      if (const Json* root = open(Assets::sibling(file_, scalar(*file)))) gather(*root, draft, depth + 1);
    }
    for (const Json* name : items(member(written, "style"))) {
      const auto style = styles_.find(scalar(*name));
      if (style == styles_.end()) return fail("no style " + scalar(*name));
      gather(*style->second, draft, depth + 1);
    }
    for (const auto& [key, value] : written.GetObject()) {
      const std::string_view name = key.GetString();
      if (name == "children") {
        std::ranges::copy(items(&value), std::back_inserter(draft.children));
      } else if (name.starts_with('$')) {
        draft.variables[std::string(name.substr(1))] = scalar(value);
      } else if (std::ranges::count(kDirectives, name) == 0) {
        // Emptied first, so a later value replaces the earlier list: [1, 2] followed by 3 leaves
        // only 3.
        auto& texts = draft.properties[std::string(name)] = {};
        for (const Json* item : items(&value)) texts.push_back(scalar(*item));
      }
    }
  }

  // Appends the widgets that one written object stands for.
  void expand(const Json& written, const Variables& outer, std::vector<LayoutSource>& result, int depth) {
    if (!isObject(written)) return;
    // Both are taken from the object itself; gather skips them in styles and includes.
    const auto variants = items(member(written, "each"));
    const Json* repeat = member(written, "repeat");
    // If both are written, repeat sets the count: 5 with two variants gives two varied widgets and
    // three plain ones. With neither there is one widget.
    const size_t count =
        repeat ? std::strtoul(scalar(*repeat).c_str(), nullptr, 10) : std::max<size_t>(variants.size(), 1);

    for (size_t index = 0; index < count && mayDescend(depth); ++index) {
      Draft draft;
      gather(written, draft, depth);
      // Gathered last, so a variant overrides what all the copies share.
      if (index < variants.size()) gather(*variants[index], draft, depth);
      Variables variables = outer;
      if (repeat || !variants.empty()) {
        variables["i"] = std::to_string(index);
        variables["n"] = std::to_string(index + 1);
        // Replaces any written index; a "step" is multiplied by it.
        draft.properties["index"] = {variables["i"]};
      }
      // Each value sees the outer variables and those already set here, so it can extend its outer
      // namesake: "{x}b" gives "ab" where x is "a" outside.
      for (const auto& [name, value] : draft.variables) variables[name] = substitute(value, variables);

      LayoutSource widget{.properties = std::move(draft.properties)};
      for (auto& [name, texts] : widget.properties) {
        for (std::string& text : texts) text = substitute(text, variables);
      }
      for (const Json* child : draft.children) expand(*child, variables, widget.children, depth + 1);
      result.push_back(std::move(widget));
    }
  }

  static constexpr std::string_view kDirectives[] = {"use", "styles", "style", "include", "repeat", "each"};

  std::map<std::string, rapidjson::Document> files_;
  std::map<std::string, const Json*> styles_;
  std::string file_;
  std::string fault_;
};

}  // namespace

// A new Reader for each load keeps the styles of one layout out of the next.
std::optional<LayoutSource> LayoutSource::load(const std::string& file) { return Reader().read(file); }

}  // namespace ui

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The `{...}` expressions of manifests and templates. Every value is a text, read as a number where one is needed.
namespace bake {

using Values = std::map<std::string, std::string, std::less<>>;

// Named values, with those of the enclosing scopes behind them. The outermost scope of a template is the palette.
struct Scope {
  const Scope* outer = nullptr;
  Values values;

  const std::string* find(std::string_view name) const;
};

// Replaces each `{expression}` by its value; `{{` and `}}` stand for the braces themselves.
std::string substitute(std::string_view text, const Scope& scope);

std::optional<double> asNumber(std::string_view text);
double toNumber(std::string_view text);
std::string toText(double number);
bool isTrue(std::string_view text);
std::string valueOr(const Values& values, std::string_view name, std::string_view fallback);

}  // namespace bake

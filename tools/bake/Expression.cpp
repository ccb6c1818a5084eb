/*
 * Replaces the `{...}` parts of a text by the values of the expressions in them. substitute()
 * finds the braces and hands each inner text to an Evaluator, which computes the value while it
 * reads, looks names up through the chain of scopes and passes operators to apply() and functions
 * to call(). Values travel between these steps as text, so toNumber() and toText() set what counts
 * as a number and how a result is written. Errors are thrown, not returned.
 */
#include "bake/Expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/Support.h"

namespace bake {
namespace {

using Arguments = std::vector<std::string>;

// Looks only in the outermost scope, so a loop variable or local value cannot hide a colour. A
// name that is not there comes back unchanged, which lets "#66793f" pass as a colour.
std::string paint(const std::string& name, const Scope& scope) {
  const Scope* palette = &scope;
  while (palette->outer) palette = palette->outer;
  return valueOr(palette->values, name, name);
}

std::array<int, 3> channelsOf(const std::string& colour) {
  unsigned rgb = 0;
  const char* end = colour.data() + colour.size();
  // from_chars() stops at the first character that is not a hex digit, so the end pointer shows
  // whether all six were read. "#66793f" gives 102, 121 and 63.
  if (colour.size() != 7 || colour[0] != '#' || std::from_chars(colour.data() + 1, end, rgb, 16).ptr != end) {
    throw Error("'{}' is neither #rrggbb nor a colour of the palette", colour);
  }
  return {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
}

std::string mix(const std::string& from, const std::string& to, double share) {
  const auto a = channelsOf(from), b = channelsOf(to);
  // A share outside 0 to 1 extrapolates, so the result is clamped to a byte. Halfway from 0 to 255
  // is 127.5, which rounds to 128.
  const auto channel = [&](int i) { return std::clamp(int(std::lround(std::lerp(a[i], b[i], share))), 0, 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

double widthInEms(const std::string& text) {
  double width = 0;
  // Characters of three or more UTF-8 bytes, such as Chinese ones, count as a full em and shorter
  // ones as 0.6, so "Ab" is 1.2 ems wide. This is an estimate that does not look at a font.
  for (const std::string& character : utf8Characters(text)) width += character.size() > 2 ? 1 : 0.6;
  return width;
}

// Arguments arrive already evaluated. Each function asks only for those it needs: a missing one
// throws, and surplus ones are ignored.
std::string call(std::string_view name, const Arguments& arguments, const Scope& scope) {
  const auto text = [&](size_t i) -> const std::string& {
    if (i >= arguments.size()) throw Error("{}() needs more arguments", name);
    return arguments[i];
  };
  const auto number = [&](size_t i) { return toNumber(text(i)); };
  constexpr double kRadiansPerDegree = std::numbers::pi / 180;

  if (name == "sin") return toText(std::sin(number(0) * kRadiansPerDegree));
  if (name == "cos") return toText(std::cos(number(0) * kRadiansPerDegree));
  if (name == "abs") return toText(std::abs(number(0)));
  if (name == "floor") return toText(std::floor(number(0)));
  if (name == "pow") return toText(std::pow(number(0), number(1)));
  if (name == "min") return toText(std::min(number(0), number(1)));
  if (name == "max") return toText(std::max(number(0), number(1)));
  // The number depends only on the argument, so a bake can be repeated with the same result. Four
  // hex digits over 65536 give a value from 0 up to but not including 1: "8000" gives 0.5.
  if (name == "rand") return toText(std::stoi(hashOf(text(0)).substr(0, 4), nullptr, 16) / 65536.0);
  // The index counts from 0 and loses its fraction: pick(1, 'a', 'b') gives b. A negative index
  // picks the first choice, and one past the end throws.
  if (name == "pick") return text(1 + size_t(std::max(0.0, number(0))));
  if (name == "pad") return fmt::format("{:0>{}}", text(0), int(number(1)));
  if (name == "ems") return toText(widthInEms(text(0)));
  if (name == "paint") return paint(text(0), scope);
  if (name == "mix") return mix(paint(text(0), scope), paint(text(1), scope), number(2));
  // A negative amount darkens and a positive one lightens: -0.25 goes a quarter of the way to
  // black.
  if (name == "shade") return mix(paint(text(0), scope), number(1) < 0 ? "#000000" : "#ffffff", std::abs(number(1)));
  throw Error("unknown function {}()", name);
}

std::string apply(std::string_view sign, const std::string& left, const std::string& right) {
  // These two return one of the operands rather than 1 or 0, so `name || 'none'` supplies a
  // default. Both sides have already been evaluated.
  if (sign == "||") return isTrue(left) ? left : right;
  if (sign == "&&") return isTrue(left) ? right : left;
  // Equality compares texts, not numbers: '1.0' in quotes differs from 1, while a bare 1.0 has
  // already been rewritten as 1.
  if (sign == "==") return toText(left == right);
  if (sign == "!=") return toText(left != right);
  const double a = toNumber(left), b = toNumber(right);
  if (sign == "<=") return toText(a <= b);
  if (sign == ">=") return toText(a >= b);
  if (sign == "<") return toText(a < b);
  if (sign == ">") return toText(a > b);
  if (sign == "+") return toText(a + b);
  if (sign == "-") return toText(a - b);
  if (sign == "*") return toText(a * b);
  return toText(sign == "/" ? a / b : std::fmod(a, b));
}

// Evaluates while it parses, by recursive descent.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  std::string whole() {
    std::string value = conditional();
    // Text left after a complete expression is an error, so "1 2" does not quietly become 1.
    if (!trim(rest_).empty()) throw Error("unexpected '{}'", rest_);
    return value;
  }

 private:
  // Skips blanks and consumes the sign if it comes next. The blanks are dropped even when the sign
  // is not there.
  bool accept(std::string_view sign) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!accept(sign)) throw Error("expected '{}'", sign);
  }

  template <class Predicate>
  std::string takeWhile(Predicate belongs) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string conditional() {
    std::string condition = binary(0);
    if (!accept("?")) return condition;
    // Both branches are evaluated, since reading and computing are one pass. A name used in the
    // branch not taken must therefore exist too.
    const std::string whenTrue = conditional();
    expect(":");
    const std::string whenFalse = conditional();
    return isTrue(condition) ? whenTrue : whenFalse;
  }

  // A level reads its operands from the next, tighter level: in 1+2*3 the "+" level asks for its
  // right side and gets 6. The loop groups from the left, so 7-2-1 is 4.
  std::string binary(size_t level) {
    static const std::vector<std::vector<std::string_view>> kSignsByPrecedence = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == kSignsByPrecedence.size()) return operand();
    const auto& signs = kSignsByPrecedence[level];
    for (std::string value = binary(level + 1);;) {
      // The search consumes the sign it finds. "<=" must be listed before "<", or "a<=b" would be
      // split after the "<".
      const auto sign = std::ranges::find_if(signs, [&](std::string_view candidate) { return accept(candidate); });
      if (sign == signs.end()) return value;
      value = apply(*sign, value, binary(level + 1));
    }
  }

  std::string operand() {
    // The minus binds tighter than any sign between two values, as it takes a single operand.
    if (accept("-")) return toText(-toNumber(operand()));
    if (accept("!")) return toText(!isTrue(operand()));
    if (accept("(")) {
      std::string value = conditional();
      expect(")");
      return value;
    }
    if (accept("'")) {
      // Blanks inside the quotes are kept. There is no escape, so a text cannot contain a single
      // quote.
      std::string text = takeWhile([](char c) { return c != '\''; });
      expect("'");
      return text;
    }
    const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (word.empty()) throw Error("expected a value");
    // Numbers are rewritten in the form of computed results, so 007 becomes 7.
    if (std::isdigit(word[0]) || word[0] == '.') return toText(toNumber(word));
    if (accept("(")) {
      Arguments arguments;
      do arguments.push_back(conditional());
      while (accept(","));
      expect(")");
      return call(word, arguments, scope_);
    }
    const std::string* value = scope_.find(word);
    if (!value) throw Error("unknown name '{}'", word);
    return *value;
  }

  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

// Inner scopes hide outer ones. The pointer refers into the scope's map and is null if no scope
// has the name.
const std::string* Scope::find(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Adds one brace and steps over the second, so "{{x}}" becomes "{x}".
      result += text[i++];
    } else if (text[i] == '{') {
      // The first closing brace ends the expression, even one inside quotes.
      const size_t close = rest.find('}');
      if (close == rest.npos) throw Error("'{}' lacks its closing brace", rest);
      result += at(rest.substr(0, close + 1), [&] { return Evaluator(rest.substr(1, close - 1), scope).whole(); });
      i += close;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::optional<double> asNumber(std::string_view text) {
  double number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12px", " 12" and an empty text are not.
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

double toNumber(std::string_view text) {
  if (const auto number = asNumber(text)) return *number;
  throw Error("'{}' is not a number", text);
}

// Nine digits hide rounding noise, so 0.1 + 0.2 gives 0.3. Tiny results become a plain 0, so
// sin(180) counts as false in isTrue().
std::string toText(double number) { return fmt::format("{:.9g}", std::abs(number) < 1e-9 ? 0.0 : number); }

bool isTrue(std::string_view text) { return !text.empty() && text != "0"; }

std::string valueOr(const Values& values, std::string_view name, std::string_view fallback) {
  const auto found = values.find(name);
  return found == values.end() ? std::string(fallback) : found->second;
}

}  // namespace bake

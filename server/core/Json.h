#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace server {

template <class T>
concept WholeNumber = std::is_enum_v<T> ||(std::integral<T> && !std::same_as<T, bool>);

// A JSON value, written as a literal: Json{{"id", 7}, {"names", names}, {"prize", {{"oil", 100}}}}.
// Reading never fails: what is absent or of another kind reads as zero or empty.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(std::initializer_list<Member> members);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(Array items);
  Json(double number);
  template <std::same_as<bool> T>
  Json(T flag) : Json(std::in_place, flag) {}
  template <WholeNumber T>
  Json(T number) : Json(std::in_place, static_cast<int64_t>(number)) {}
  template <std::convertible_to<Json> T>
  Json(const std::vector<T>& items) : Json(Array(items.begin(), items.end())) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json object();
  static Json array();
  static std::optional<Json> parse(std::string_view text);
  // The inverse of packed().
  static std::optional<Json> unpack(std::string_view packed);

  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Array& items() const;
  const Object& members() const;

  // The client writes some numbers and most flags as texts, so these take "12" and "true" as well.
  int asInt() const;
  int64_t asLong() const;
  double asDouble() const;
  bool asBool() const;
  const std::string& asString() const;
  // An integer, or a text that is one and nothing more; nothing for anything else ("1e99", "7x", 1.5), which must not
  // be taken for another number.
  std::optional<int64_t> asWholeNumber() const;

  // Sets a member, in its old place if it has one.
  Json& set(std::string_view key, Json value);
  // Appends to an array.
  Json& add(Json item);
  // Lays the members of `changes` over these; where both sides hold an object, member by member.
  Json& merge(const Json& changes);
  // Whether every member of `pattern` is here too, likewise at every depth.
  bool holds(const Json& pattern) const;

  std::string text() const;
  // base64 of zlib of text(): the form in which bases, cards and catalogues travel.
  std::string packed() const;

  bool operator==(const Json& other) const;

 private:
  friend struct JsonCodec;

  Json(std::in_place_t, bool flag);
  Json(std::in_place_t, int64_t number);

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
  std::string key;
  Json value;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

}  // namespace server

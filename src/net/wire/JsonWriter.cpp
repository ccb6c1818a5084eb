/*
 * Builds JSON as text piece by piece, with no tree in between. Each value is turned into its final
 * text on construction, and arrays and objects keep only the joined inside of their brackets,
 * which text() wraps.
 */
#include "net/wire/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The shortest text that reads back as the same value. JSON has no infinities, so those are written as zero.
template <class Real>
std::string writeReal(Real value) {
  std::array<char, 32> digits{};
  // The overload follows the type, so 0.1f is written as 0.1 and not with the digits of its
  // double.
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), std::isfinite(value) ? value : Real{0}).ptr;
  std::string text(digits.data(), end);
  // 3 would read back as an integer, so it becomes 3.0; 1e+20 already shows its kind.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

void appendItem(std::string& list, std::string_view item) {
  // An empty item, such as an object without members in merge(), must not leave a stray comma.
  if (!list.empty() && !item.empty()) list += ',';
  list += item;
}

}  // namespace

JsonValue::JsonValue(float value) : text_(writeReal(value)) {}
JsonValue::JsonValue(double value) : text_(writeReal(value)) {}
JsonValue::JsonValue(const JsonArray& array) : text_(array.text()) {}
JsonValue::JsonValue(const JsonObject& object) : text_(object.text()) {}

JsonValue::JsonValue(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  // An empty view may hold a null pointer, which the writer does not accept.
  writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
  text_.assign(buffer.GetString(), buffer.GetSize());
}

JsonValue JsonValue::raw(std::string json) {
  JsonValue value;
  // The text goes in unchecked, so the caller answers for its being one JSON value; empty text
  // becomes null to keep the surrounding document valid.
  value.text_ = json.empty() ? "null" : std::move(json);
  return value;
}

JsonArray& JsonArray::add(const JsonValue& value) {
  appendItem(elements_, value.text());
  return *this;
}

JsonObject::JsonObject(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
  for (const auto& [name, value] : members) add(name, value);
}

JsonObject& JsonObject::add(std::string_view name, const JsonValue& value) {
  // The name passes through JsonValue to be quoted and escaped. Repeated names are all written.
  appendItem(members_, JsonValue(name).text() + ':' + value.text());
  return *this;
}

JsonObject& JsonObject::merge(const JsonObject& other) {
  // Names present on both sides end up twice, and JsonNode's lookup then finds the one from
  // `other`.
  appendItem(members_, other.members_);
  return *this;
}

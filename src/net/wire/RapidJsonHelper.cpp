/*
 * Reads values strictly by their JSON type, where the readers of JsonNode convert. A wrong type or
 * an absent node gives zero, false or empty text. The readers that take a name accept any number
 * and then use JsonNode's own conversions.
 */
#include "net/wire/RapidJsonHelper.h"

#include <rapidjson/document.h>

namespace {

template <class T>
T exactly(JsonNode node) {
  // The presence test must come first, as value() is null for an absent node. RapidJSON's type
  // test is exact: 2.0 or "2" read as int gives 0, and so does the literal 7 read as double.
  return node && node.value()->Is<T>() ? node.value()->Get<T>() : T{};
}

JsonNode numberOf(JsonNode value, std::string_view name) {
  const JsonNode member = value[name];
  // Turning other types into an absent node keeps "7" or true from being converted to a number
  // later.
  return member.isNumber() ? member : JsonNode();
}

}  // namespace

namespace RapidJsonHelper {

int GetInt(JsonNode value) { return exactly<int>(value); }
std::int64_t GetInt64(JsonNode value) { return exactly<std::int64_t>(value); }
unsigned GetUInt(JsonNode value) { return exactly<unsigned>(value); }
std::uint64_t GetUInt64(JsonNode value) { return exactly<std::uint64_t>(value); }
double GetDouble(JsonNode value) { return exactly<double>(value); }
bool GetBool(JsonNode value) { return exactly<bool>(value); }
std::string GetString(JsonNode value) { return value.isString() ? value.asString() : std::string(); }
int GetStringLength(JsonNode value) {
  // Counts bytes; -1 sets a value that is no string apart from an empty one.
  return value.isString() ? static_cast<int>(value.value()->GetStringLength()) : -1;
}

double GetDoubleOf(JsonNode value, std::string_view name) { return numberOf(value, name).asDouble(); }
float GetFloatOf(JsonNode value, std::string_view name) { return numberOf(value, name).asFloat(); }
// 2.9 gives 2, and values beyond int are held at its limits.
int GetTruncatedOf(JsonNode value, std::string_view name) { return numberOf(value, name).asInt(); }

}  // namespace RapidJsonHelper

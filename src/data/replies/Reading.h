#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/wire/JsonNode.h"

// What the reply parsers share.
namespace MyJsonUtil {

// One record for each child of `list` that is an object and, if a key is named, has that key.
template <class Parse>
auto parseEach(JsonNode list, Parse parse, std::string_view requiredKey = {}) {
  std::vector<std::invoke_result_t<Parse, JsonNode>> records;
  for (const JsonNode element : list) {
    if (element.isObject() && (requiredKey.empty() || element[requiredKey])) records.push_back(parse(element));
  }
  return records;
}

// The elements of an array; nothing for any other value.
template <class T>
std::vector<T> splitArray(JsonNode value) {
  return value.isArray() ? value.as<std::vector<T>>() : std::vector<T>();
}

inline std::vector<float> splitPureJsonArray(JsonNode value) { return splitArray<float>(value); }
inline std::vector<int> splitPureJsonArrayForTQIntValue(JsonNode value) { return splitArray<int>(value); }
inline std::vector<std::string> splitPureJsonArrayForString(JsonNode value) { return splitArray<std::string>(value); }

}  // namespace MyJsonUtil

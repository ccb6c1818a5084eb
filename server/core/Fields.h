#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/Json.h"

// Turns plain structs into JSON and back. A struct takes part by naming its fields once:
//
//   struct Letter {
//     int sender = 0;
//     std::string text;
//     void fields(auto&& field) {
//       field("sender", sender);
//       field("text", text);
//     }
//   };
//
// A field is a number, flag, enum, text, Json, another such struct, or a vector, optional or map (keyed by int or
// text) of those. A field that the JSON lacks keeps its default, so saved games survive the addition of fields.
namespace server {
namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIs<Template<Arguments...>, Template> = true;

}  // namespace detail

template <class T>
Json toJson(const T& value) {
  if constexpr (detail::kIs<T, std::vector>) {
    Json json = Json::array();
    for (const typename T::value_type& item : value) json.add(toJson(item));
    return json;
  } else if constexpr (detail::kIs<T, std::map>) {
    Json json = Json::object();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_integral_v<typename T::key_type>) {
        json.set(std::to_string(key), toJson(item));
      } else {
        json.set(key, toJson(item));
      }
    }
    return json;
  } else if constexpr (detail::kIs<T, std::optional>) {
    return value ? toJson(*value) : Json();
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return Json(value);
  } else {
    Json json = Json::object();
    // One `fields` serves both directions; this one only reads.
    const_cast<T&>(value).fields([&json](std::string_view key, const auto& field) { json.set(key, toJson(field)); });
    return json;
  }
}

template <class T>
T fromJson(const Json& json) {
  T value{};
  if constexpr (detail::kIs<T, std::vector>) {
    for (const Json& item : json.items()) value.push_back(fromJson<typename T::value_type>(item));
  } else if constexpr (detail::kIs<T, std::map>) {
    for (const auto& [key, item] : json.members()) {
      value.emplace(fromJson<typename T::key_type>(key), fromJson<typename T::mapped_type>(item));
    }
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (!json.isNull()) value = fromJson<typename T::value_type>(json);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.asString();
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.asBool();
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.asDouble());
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.asLong());
  } else {
    value.fields([&json]<class Field>(std::string_view key, Field& field) {
      if (json.has(key)) field = fromJson<Field>(json[key]);
    });
  }
  return value;
}

}  // namespace server

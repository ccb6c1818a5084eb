#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes compact JSON with the members in the order they are given:
//
//   JsonObject{{"cmd", "building.move"}, {"id", 7}, {"x", 28.5f}}.add("ids", std::vector{1, 2}).text()
class JsonArray;
class JsonObject;

// One written value. Integers stay integer literals; floating-point numbers always get a fraction or an exponent.
class JsonValue {
 public:
  JsonValue(bool value) : text_(value ? "true" : "false") {}
  template <std::integral Int>
  JsonValue(Int value) : text_(std::to_string(value)) {}
  JsonValue(float value);
  JsonValue(double value);
  JsonValue(std::string_view text);
  JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
  JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
  JsonValue(const JsonArray& array);
  JsonValue(const JsonObject& object);
  template <class T>
  JsonValue(const std::vector<T>& list);

  // Text that is JSON already, such as JsonNode::toJson() gives.
  static JsonValue raw(std::string json);

  const std::string& text() const { return text_; }

 private:
  JsonValue() = default;

  std::string text_;
};

class JsonArray {
 public:
  JsonArray& add(const JsonValue& value);

  bool empty() const { return elements_.empty(); }
  std::string text() const { return '[' + elements_ + ']'; }

 private:
  std::string elements_;
};

class JsonObject {
 public:
  JsonObject() = default;
  JsonObject(std::initializer_list<std::pair<std::string_view, JsonValue>> members);

  JsonObject& add(std::string_view name, const JsonValue& value);
  // Appends every member of `other`.
  JsonObject& merge(const JsonObject& other);

  bool empty() const { return members_.empty(); }
  std::string text() const { return '{' + members_ + '}'; }

 private:
  std::string members_;
};

template <class T>
JsonValue::JsonValue(const std::vector<T>& list) {
  JsonArray array;
  for (const T& element : list) array.add(element);
  text_ = array.text();
}

#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A read-only view of one value of a JsonDocument, valid while the document lives. It never fails: an absent node has
// no children and reads 0, false or "". Objects and arrays are walked alike, in document order, duplicates included:
//
//   const JsonDocument reply(text);
//   for (const JsonNode user : reply["users"]) names.push_back(user["nickname"].asString());
//
// The `as` readers convert: fractions are truncated and decimal texts read as numbers. RapidJsonHelper is the strict
// form.
class JsonNode {
 public:
  class Iterator;

  JsonNode() = default;
  JsonNode(const rapidjson::Value& value, std::string_view name = {}) : value_(&value), name_(name) {}

  bool exists() const { return value_ != nullptr; }
  explicit operator bool() const { return exists(); }
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // The member's name; empty for an array's element and for the root.
  std::string_view name() const { return name_; }

  // The last member of that name.
  JsonNode operator[](std::string_view name) const;
  JsonNode at(std::size_t index) const;
  std::size_t size() const;
  Iterator begin() const;
  Iterator end() const;

  int asInt() const;
  std::int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  // A number or a boolean gives its literal; null and containers give "".
  std::string asString() const;

  // Any of the types above, or a vector of one of them (every child).
  template <class T>
  T as() const;

  // Stores the member in `target` when it is present, so that a record keeps its default otherwise.
  template <class T>
  void read(std::string_view name, T& target) const {
    if (const JsonNode member = (*this)[name]) target = member.as<T>();
  }

  // The value as compact JSON text; "" when absent.
  std::string toJson() const;
  // Null when absent.
  const rapidjson::Value* value() const { return value_; }

 private:
  const rapidjson::Value* value_ = nullptr;
  std::string_view name_;
};

class JsonNode::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = JsonNode;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  Iterator(JsonNode parent, std::size_t index) : parent_(parent), index_(index) {}

  JsonNode operator*() const { return parent_.at(index_); }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  Iterator operator++(int) { return {parent_, index_++}; }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  JsonNode parent_;
  std::size_t index_ = 0;
};

inline JsonNode::Iterator JsonNode::begin() const { return {*this, 0}; }
inline JsonNode::Iterator JsonNode::end() const { return {*this, size()}; }

template <class T>
T JsonNode::as() const {
  if constexpr (std::is_same_v<T, bool>) {
    return asBool();
  } else if constexpr (std::is_same_v<T, int>) {
    return asInt();
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return asInt64();
  } else if constexpr (std::is_same_v<T, float>) {
    return asFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return asDouble();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return asString();
  } else {
    T list;
    list.reserve(size());
    for (const JsonNode child : *this) list.push_back(child.as<typename T::value_type>());
    return list;
  }
}

// Owns a parsed text and is its root node. A text that is not JSON, or is nested absurdly deep, gives an absent root.
class JsonDocument : public JsonNode {
 public:
  explicit JsonDocument(std::string_view text);
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  // RapidJSON's parse error code; 0 when the text parsed.
  int errorCode() const { return errorCode_; }

 private:
  std::unique_ptr<rapidjson::Document> document_;
  int errorCode_ = 0;
};

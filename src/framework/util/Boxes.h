#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

// Values as objects, for the places that take nothing else: a scene's payload, a node's user object. Everywhere else
// plain values serve.

template <class T>
class TQValue : public Object {
 public:
  static TQValue* create(T value) { return make<TQValue>(std::move(value)); }
  explicit TQValue(T value) : value_(std::move(value)) {}

  const T& getValue() const { return value_; }
  void setValue(T value) { value_ = std::move(value); }

 private:
  T value_;
};

using TQintValue = TQValue<int>;
using TQfloatValue = TQValue<float>;
using TQLongLongValue = TQValue<std::int64_t>;
using TQunsignedlonglongValue = TQValue<std::uint64_t>;

// The creators below bypass the release pool, so any thread may use them.

class TQString : public Object {
 public:
  static Ref<TQString> create(std::string text) { return makeRef<TQString>(std::move(text)); }
  explicit TQString(std::string text = {}) : text_(std::move(text)) {}

  const std::string& getValue() const { return text_; }

 private:
  std::string text_;
};

struct TQArray : Object {
  static Ref<TQArray> create() { return makeRef<TQArray>(); }

  std::vector<Ref<Object>> items;
};

// Keeps its keys in the order they were first set.
struct TQDictionary : Object {
  using Entry = std::pair<std::string, Ref<Object>>;

  static Ref<TQDictionary> create() { return makeRef<TQDictionary>(); }

  Object* find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    return entry == entries.end() ? nullptr : entry->second.get();
  }

  void set(std::string_view key, Ref<Object> value) {
    auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end()) entry = entries.emplace(entry, key, nullptr);
    entry->second = std::move(value);
  }

  std::vector<Entry> entries;
};

#pragma once

#include <initializer_list>
#include <utility>

#include "engine/ui/LayoutSource.h"
#include "engine/ui/Widget.h"

namespace ui {

// Reads one property of a layout as whatever its user needs, and remembers whether it made sense that way.
class LayoutValue {
 public:
  explicit LayoutValue(const LayoutSource::Value& texts) : texts_(texts) {}

  bool isSound() const { return sound_; }

  std::string text(size_t index = 0);
  float number(size_t index = 0);
  int integer(size_t index = 0) { return static_cast<int>(number(index)); }
  bool flag() { return choice<bool>({{"true", true}, {"false", false}}); }
  Size size() { return {number(0), number(1)}; }
  // Two of 12, "50%" or "100%-30".
  Lengths lengths() { return {length(0), length(1)}; }
  // [x, y] or a name such as "top-left".
  Point anchor();
  // "#rrggbb" or "#rrggbbaa".
  Color color();
  uint8_t alpha();
  Align align() { return choice<Align>({{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}); }

  template <class T>
  T choice(std::initializer_list<std::pair<std::string_view, T>> options) {
    for (const auto& [name, option] : options) {
      if (name == text()) return option;
    }
    sound_ = false;
    return options.begin()->second;
  }

 private:
  Length length(size_t index);
  uint32_t rgba();

  const LayoutSource::Value& texts_;
  bool sound_ = true;
};

}  // namespace ui

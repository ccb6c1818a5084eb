#include "framework/widgets/MyAtlasNumber.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/widgets/Digits.h"

namespace {

// The target comes from the server's figures, and may be anything.
double bounded(float value) { return std::isnan(value) ? 0 : std::clamp(double{value}, -1e15, 1e15); }

}  // namespace

MyAtlasNumber* MyAtlasNumber::create() { return make<MyAtlasNumber>(); }

MyAtlasNumber::MyAtlasNumber()
    : AtlasLabel("0", Digits::kNumber3.picture, Digits::kNumber3.cell, Digits::kNumber3.firstCharacter) {
  Digits::kNumber3.registerForRelease();
}

void MyAtlasNumber::setNumber(float target) {
  schedule(&MyAtlasNumber::roll, 0.02F);
  target_ = target;
}

void MyAtlasNumber::setNumberNoFx(float number) {
  unschedule(&MyAtlasNumber::roll);
  target_ = number;
  setNowNumber(static_cast<int64_t>(bounded(number)));
}

void MyAtlasNumber::setNowNumber(int64_t number) {
  shown_ = number;
  setString(number < 0 ? strf("/%d", -number) : strf("%d", number));
}

void MyAtlasNumber::roll() {
  const double step = std::abs(target_) > 100000 ? 10 : 1;
  const double gap = bounded(target_) - static_cast<double>(shown_);
  if (std::abs(gap) <= step) return setNumberNoFx(target_);
  setNowNumber(
      static_cast<int64_t>(static_cast<double>(shown_) + std::copysign(std::max(std::abs(gap) / 5, step), gap)));
}

void MyAtlasNumber::cleanup() {
  setNumberNoFx(target_);
  AtlasLabel::cleanup();
}

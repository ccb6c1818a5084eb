#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/i18n/I18nSetting.h"

// A label made from a text key.
namespace I18nLabel {
inline Label* create(std::string_view key, float fontSize, Size box = {}, Align align = Align::Center,
                     VerticalAlign verticalAlign = VerticalAlign::Top) {
  return Label::create(localText(key), fontSize, box, align, verticalAlign);
}
}  // namespace I18nLabel

// A sprite of a picture's version for the language.
namespace I18nSprite {
inline Sprite* createWithSpriteFrameName(std::string_view name) { return Sprite::create(localPicture(name)); }
}  // namespace I18nSprite

#include "framework/widgets/Digits.h"

#include "shell/resources/GarbageResourceCollection.h"

AtlasLabel* DigitAtlas::label(std::string_view text) const {
  registerForRelease();
  return AtlasLabel::create(text, picture, cell, firstCharacter);
}

AtlasLabel* DigitAtlas::label(int64_t number) const { return label(std::to_string(number)); }

void DigitAtlas::registerForRelease() const { GarbageResourceCollection::getInstance()->addGarbage(picture); }

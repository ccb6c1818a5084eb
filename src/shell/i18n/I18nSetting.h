#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/PropertyList.h"

// Texts by key and the names of pictures that hold words. The language is always Chinese.
class I18nSetting {
 public:
  static I18nSetting* getInstance();
  I18nSetting();

  // A key without a text gives a text that says so.
  std::string getLanguageString(std::string_view key) const;
  // "title.png" and "title" both give "title_CN.png".
  std::string getLanguagePictureName(std::string_view name) const;
  void setCurrentLanguage(int type) const;

 private:
  std::optional<PropertyList> table_;
};

// Short forms for the screens.
inline std::string localText(std::string_view key) { return I18nSetting::getInstance()->getLanguageString(key); }
inline std::string localPicture(std::string_view name) {
  return I18nSetting::getInstance()->getLanguagePictureName(name);
}

/*
 * Looks texts up in a property list that the constructor loads, answering a failed lookup with a
 * message that names the key, and builds picture names by adding the fixed language code.
 */
#include "shell/i18n/I18nSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Settings.h"
#include "framework/util/TQUtil.h"

namespace {

constexpr char kLanguageCode[] = "CN";
constexpr char kTable[] = "i18n/string_CN.plist";

}  // namespace

I18nSetting* I18nSetting::getInstance() { return singleton<I18nSetting>(); }

I18nSetting::I18nSetting() : table_(PropertyList::load(kTable)) {}

std::string I18nSetting::getLanguageString(std::string_view key) const {
  if (!table_) return strf("国际化资源获取失败:key%s", key);
  // An entry with children is a group, so its key counts as missing.
  if (table_->has(key) && (*table_)[key].children.empty()) return (*table_)[key].text;
  reportMissing("text key", key);
  return strf("No value for key:%s", key);
}

std::string I18nSetting::getLanguagePictureName(std::string_view name) const {
  return strf("%s_%s.png", TQUtil::pictureBaseName(name), kLanguageCode);
}

void I18nSetting::setCurrentLanguage(int type) const { Settings::setInt("currentLanguageType", type); }

/*
 * Remembers the last note of each outcome and sends it to the server. send stores a typed text
 * first and then sends whatever saved returns, so new, empty and over-long texts share one path.
 */
#include "battle/BattleNote.h"

#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/platform/Settings.h"
#include "framework/dialogs/Notices.h"
#include "net/connection/MyHttpConnection.h"

namespace BattleNote {
namespace {

// In bytes: a Chinese character takes three in UTF-8, so 39 of them fit.
constexpr size_t kLongestBytes = 118;

const char* settingsKey(bool won) { return won ? "victoryNoteTag" : "loseNoteTag"; }

}  // namespace

std::string saved(bool won) {
  return Settings::getString(settingsKey(won), won ? "你的基地就像纸糊的一样！！！" : "我还会回来的！！！");
}

bool send(bool won, std::string_view typed) {
  if (!typed.empty()) {
    if (const auto word = MyGameInfo::getInstance()->constainsFilterCharacter(typed)) {
      MyUtil::addWaringLayer(strf("您的输入包含非法字符 \"%s\"", *word));
      return false;
    }
    if (typed.size() <= kLongestBytes) Settings::setString(settingsKey(won), typed);
  }
  MyHttpConnection::getInstance()->sendAddMatchNote(saved(won));
  return true;
}

}  // namespace BattleNote

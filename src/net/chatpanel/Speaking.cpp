/*
 * Checks what the player wants to say, then either warns or passes it on. Chat lines go through
 * Speaker to the chat handler; loudspeaker texts go from the dialog to the connection, once their
 * price in diamonds has been taken. Both paths share the word filter, and the loudspeaker's label
 * and its charge share one price lookup.
 */
#include "net/chatpanel/Speaking.h"

#include "data/MyGameInfo.h"
#include "data/rules/Ranks.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "net/chat/TQChatHandler.h"
#include "net/connection/MyHttpConnection.h"

namespace {

// Bytes, not characters: the 150 that the warning speaks of are Chinese characters at three UTF-8
// bytes each. A text of exactly 450 still passes.
constexpr size_t kLongestLineBytes = 450;

bool passesFilter(std::string_view text) {
  const auto word = MyGameInfo::getInstance()->constainsFilterCharacter(text);
  if (word) MyUtil::addWaringLayer(strf("您的输入包含非法字符 \"%s\"", *word));
  return !word;
}

int priceOf(bool crossServer) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  return crossServer ? player.playerCrossSpeakerPrice : player.playerSpeakerPrice;
}

void sendLoudSpeaker(const std::string& text, bool crossServer) {
  if (text.empty()) return MyUtil::addWaringLayer("请输入喇叭内容!!!");
  if (!passesFilter(text)) return;

  auto* player = MyGameInfo::getInstance();
  const int price = priceOf(crossServer);
  if (player->getDiamond() < static_cast<float>(price)) {
    return runningScene()->addChild(MyUtil::getNoResourceDialog(runningScene(), ResourceType::kDiamond), 10);
  }
  // Reached only when the checks above have passed, so a refused text costs nothing. Holding
  // exactly the price is enough.
  player->changeResource(ResourceType::kDiamond, -price);
  MyHttpConnection::getInstance()->sendPlayerSpeaker(text, crossServer);
}

}  // namespace

void Speaker::sendSpeaker(const std::string& text, ChatChannel channel) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  if (const auto least = static_cast<float>(player.args.wordSpeakPowerLimit); player.getPower() < least) {
    return MyUtil::addWaringLayer(strf("军衔等级在[%s]以上的玩家才能发言", MyUtil::getRankString(least)));
  }
  if (text.empty()) return;
  if (text.size() > kLongestLineBytes) return MyUtil::addWaringLayer("内容长度不能大于150个字!");
  if (!passesFilter(text)) return;
  // Last of the checks, so a text refused above is not remembered. The exchange stores the new
  // text while comparing it with the channel's previous one: "a", "a" is refused, but "a", "b",
  // "a" passes.
  if (std::exchange(lastTexts_[channel], text) == text) return MyUtil::addWaringLayer("[系统]请勿重复发言!");

  auto* chat = TQChatHandler::getInstance();
  channel == ChatChannel::World ? chat->sendWorldChat(text) : chat->sendUnionChat(text);
}

void showLoudSpeakerDialog(int touchPriority) {
  auto* dialog = runningScene()->add(ui::TouchGroup::create(touchPriority), {}, 10);
  ui::Widget* layout = dialog->addCentred("publish/layout_chat_loudspeak.ExportJson");

  // The box alone says which price holds, so the one shown is always the one charged.
  auto* crossServer = layout->find<ui::CheckBox>("cb_kuafu");
  const auto showPrice = [tips = layout->find("label_tips")](bool ticked) {
    tips->setText(strf(ticked ? "使用『跨服』喇叭一次花费%d钻石!" : "使用喇叭一次花费%d钻石!", priceOf(ticked)));
  };
  showPrice(crossServer->isChecked());
  crossServer->onChange(showPrice);

  layout->find("btn_close")->onTap([dialog] {
    playClick();
    dialog->removeFromParent();
  });
  layout->find("btn_send")->onTap([dialog, crossServer, input = layout->find("input")] {
    sendLoudSpeaker(input->getText(), crossServer->isChecked());
    // Closes after a refusal too. The text is read first, while the input still belongs to the
    // dialog.
    dialog->removeFromParent();
  });
}

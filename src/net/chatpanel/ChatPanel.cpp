/*
 * Shows the chat as a drawer with a world and an alliance tab, which slides in and out by its
 * handle. Lines enter through `addLine`, which sorts them into one of two bounded lists and counts
 * those that arrive while the drawer is shut. Moving the drawer and recording its state are
 * separate: `slide` or a direct position does the first, `setOpen` the second, and each way of
 * opening or closing needs both. A tap on another player's line opens a popup, at most one at a
 * time.
 */
#include "net/chatpanel/ChatPanel.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Tips.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "home/AllianceEntry.h"
#include "home/Mail.h"
#include "home/StartScene.h"
#include "net/chat/TQChatMsg.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr int kPanelTag = 888666;
// Distance per second: a slide's duration is its distance divided by this, so 480 takes 0.8 s.
constexpr float kSlideSpeed = 600;
constexpr int kMostLines = 30;
constexpr int kUnionLevel = 14;

// Both 0 and -1 stand for no alliance, so test through this function and not against one of them.
bool hasUnion() {
  const int id = MyGameInfo::getInstance()->unionBean.unionId;
  return id != 0 && id != -1;
}

}  // namespace

ChatPanel::ChatPanel()
    : TouchGroup(kPriority),
      drawer_(ui::loadLayout("publish/layout_chat.ExportJson")),
      itemModels_(ui::loadLayout("publish/layout_chat_item.ExportJson")) {
  setTag(kPanelTag);
  // Anchored by its bottom right corner at the origin, the drawer lies to the left of it when x is
  // 0. So x runs from 0 when shut to `shownX()` when open.
  addAnchored(drawer_.get(), Anchor::BottomRight, {});

  ui::Widget* handle = drawer_->find("btn_slide");
  handle->setOpacity(180);
  handle->onTouch([this](ui::Widget* sender, ui::TouchEvent event) { onHandleTouched(sender, event); });

  for (const auto& [tab, page, channel] : {std::tuple{"panel_title/btn_world", "panel_world", ChatChannel::World},
                                           {"panel_title/btn_union", "panel_union", ChatChannel::Union}}) {
    drawer_->find(tab)->onTap([this, chosen = channel] {
      playClick();
      showTab(chosen);
    });
    wirePage(drawer_->find(page), channel);
  }
  drawer_->find("panel_world/label_tips")->setText("指挥官,请文明游戏!!");
  drawer_->find("panel_none_union/btn_union")->onTap([this] { onJoinUnion(); });
  setUnread(0);
}

// The server's name and the alliance may have changed since the panel was last on show.
void ChatPanel::onEnter() {
  TouchGroup::onEnter();
  showTab(tab_);
}

// Sliding

void ChatPanel::open() {
  slide(act::easeElasticOut(act::moveTo(shownX() / kSlideSpeed, {shownX(), 0}), 1));
  setOpen(true);
}

void ChatPanel::close() {
  slide(act::easeElasticIn(act::moveTo(shownX() / kSlideSpeed, {}), 1));
  setOpen(false);
}

void ChatPanel::closeAtOnce() {
  // A slide still running would go on moving the drawer after the position is set.
  drawer_->stopAllActions();
  drawer_->setPosition({});
  setOpen(false);
}

void ChatPanel::onHandleTouched(ui::Widget* handle, ui::TouchEvent event) {
  const Touch& touch = handle->getTouch();
  const Point travel = touch.location - touch.start;
  if (event == ui::TouchEvent::Began) return;
  if (event == ui::TouchEvent::Moved) {
    drawer_->stopAllActions();
    // The drag is added to where the drawer rested, and the sum is kept within its range. With
    // `shownX()` at 500 and the drawer open, a drag of -120 puts it at 380, and one of +50 leaves
    // it at 500.
    return drawer_->setPositionX(std::clamp(std::trunc(travel.x) + (open_ ? shownX() : 0), 0.0F, shownX()));
  }

  // On release the drawer goes to the nearer side. With `shownX()` at 500, letting go at 300 opens
  // it over the remaining 200, in a third of a second.
  bool opens = touch.location.x > shownX() / 2;
  float distance = std::abs(opens ? shownX() - touch.location.x : touch.location.x);
  // So little travel counts as a tap. It toggles the drawer wherever the finger was, so the
  // direction and distance worked out above are replaced.
  if (std::abs(travel.x) < handle->getWidth() && std::abs(travel.y) < handle->getHeight() / 2) {
    playClick();
    opens = !open_;
    distance = shownX() - handle->getWidth();
  }
  slide(act::easeElasticOut(act::moveTo(distance / kSlideSpeed, {opens ? shownX() : 0, 0}), 1));
  setOpen(opens);
}

void ChatPanel::slide(Action* move) {
  // Two moves at once would both set the position, so the new one replaces the old.
  drawer_->stopAllActions();
  drawer_->runAction(move);
}

void ChatPanel::setOpen(bool open) {
  // Records the state and adjusts what depends on it, but does not move the drawer. Opening counts
  // as having read everything, whichever tab is showing.
  open_ = open;
  drawer_->find("btn_slide")->setPicture(open ? "charButtonR.png" : "charButton.png");
  if (open) return setUnread(0);
  removePopup();
  // A field out of sight must not keep the keyboard.
  if (TextField* field = TextField::focused(); field && field->findAncestor<ChatPanel>()) field->blur();
}

void ChatPanel::setUnread(int count) {
  unread_ = count;
  ui::Widget* badge = drawer_->find("btn_slide/img_pop");
  badge->setVisible(count > 0);
  badge->find("text")->setText(std::to_string(count));
}

// Tabs

void ChatPanel::showTab(ChatChannel channel) {
  // Remembered so that `onEnter` can show the same tab again, which also refreshes the texts
  // below.
  tab_ = channel;
  removePopup();
  const bool world = channel == ChatChannel::World;
  const auto look = [](bool chosen) { return chosen ? "conversionButtonP.png" : "conversionButton.png"; };
  drawer_->find("panel_title/btn_world")->setPicture(look(world));
  drawer_->find("panel_title/btn_union")->setPicture(look(!world));
  drawer_->find("panel_world")->setActive(world);
  // The alliance tab has two pages, and at most one is active: the chat for members, the
  // invitation to join for everyone else.
  drawer_->find("panel_union")->setActive(!world && hasUnion());
  drawer_->find("panel_none_union")->setActive(!world && !hasUnion());

  const MyGameInfo& player = *MyGameInfo::getInstance();
  drawer_->find("panel_world/label_server")->setText(player.args.serverName);
  if (!hasUnion()) return;
  drawer_->find("panel_union/btn_emblem")->setPicture(player.unionBean.emblem);
  drawer_->find("panel_union/label_name")->setText(player.unionBean.name);
  drawer_->find("panel_union/label_declaration")->setText(player.unionBean.description);
}

void ChatPanel::wirePage(ui::Widget* page, ChatChannel channel) {
  page->find("btn_send")->onTap([this, channel, input = page->find("input")] {
    speaker_.sendSpeaker(input->getText(), channel);
    input->setText("");
  });
  page->find("btn_loudspeak")->onTap([this] {
    playClick();
    close();
    showLoudSpeakerDialog(kPriority);
  });
}

void ChatPanel::onJoinUnion() {
  playClick();
  close();
  // Level 13 gets the notice and level 14 goes on. The notice is added to the parent, so it does
  // not slide away with the closing drawer.
  if (MyGameInfo::getInstance()->getLevel() < kUnionLevel) {
    return getParent()->addChild(MyUtil::getNolvDialog("联盟", kUnionLevel), 2);
  }
  // Without a running home scene there is nothing to open the alliance over, and the tap just
  // closes the drawer.
  if (StartScene* home = StartScene::running()) AllianceEntry::lookUpAndOpen(home);
}

// Lines

ui::ListView* ChatPanel::listOf(ChatChannel channel) const {
  return drawer_->find<ui::ListView>(channel == ChatChannel::World ? "panel_world/listview" : "panel_union/listview");
}

void ChatPanel::addLine(const TQChatMsg& line) {
  const bool forUnion = line.channel == TQChatMsg::kUnionChannel;
  // An alliance line is dropped when the player has no alliance; any other line is dropped unless
  // its channel is 0 or 2. A line on channel 3, for instance, appears nowhere.
  if (forUnion ? !hasUnion() : line.channel != 0 && line.channel != 2) return;

  // A uid of 0 or -1 counts as the player's own too. Such a line gets no popup and does not raise
  // the unread count.
  const bool own = line.uid == 0 || line.uid == -1 || line.uid == LumetNative::userId();
  ui::ListView* list = listOf(forUnion ? ChatChannel::Union : ChatChannel::World);
  // Removing the oldest before adding keeps each list at 30 lines: 30 become 29, then 30 again.
  if (list->getItemCount() >= kMostLines) list->removeItem(0);
  list->pushItem(createChatItem(line, own));
  list->scrollToEnd(0.1F);
  if (!own && !open_) setUnread(unread_ + 1);
}

void ChatPanel::clearLines() {
  listOf(ChatChannel::World)->clear();
  listOf(ChatChannel::Union)->clear();
}

ui::Widget* ChatPanel::createChatItem(const TQChatMsg& line, bool own) {
  // Cloned, so that the model stays unchanged for the next line.
  ui::Widget* item = itemModels_->find(own ? "panel_chat_mine" : "panel_chat_other")->clone();
  // A line carries no portrait.
  item->find("img_avatar")->setPicture(MyGameInfo::getInstance()->avatar);
  ui::Widget* name = item->find("label_name");
  name->setText(line.from);

  const std::string wrapped = TQUtil::insertNewline(line.msg, 12);
  // The height follows from the line breaks after wrapping: two breaks make three lines, 81.9
  // high, and the bubble adds 20 for 101.9. The item must be sized last, as it sums the name, the
  // finished bubble and a gap of 15.
  const float textHeight = 27.3F * static_cast<float>(std::ranges::count(wrapped, '\n') + 1);
  ui::Widget* text = item->find("label_text");
  text->setText(wrapped);
  text->setContentSize({250, textHeight});
  ui::Widget* bubble = item->find("panel_text");
  bubble->setContentSize({bubble->getWidth(), textHeight + 20});
  item->setContentSize({item->getWidth(), name->getHeight() + bubble->getHeight() + 15});

  if (own) return item;
  item->setTouchable(true);
  // The line is captured by value, because the caller's object need not live until the tap.
  item->onTap([this, line](ui::Widget* sender) { showPopup(sender->getTouch().location, line.uid, line.nickname()); });
  return item;
}

void ChatPanel::showPopup(Point at, int userId, const std::string& nickname) {
  removePopup();
  ui::Widget* popup = itemModels_->find("popup_item")->clone();
  popup_ = add(popup, at + Point{0, popup->getHeight() / 2});
  popup->find("btn_view")->onTap([this, userId] {
    // Shut without a slide, as the scene is about to change; the chat button below stays in the
    // home scene and lets the drawer slide.
    closeAtOnce();
    TransitonScene::switchTo(SceneCode::ViewPlayer, userId);
  });
  popup->find("btn_chat")->onTap([this, userId, nickname] {
    close();
    if (StartScene* home = StartScene::running()) Mail::toDisplaySessionDetailInstant(home, userId, nickname);
  });
}

void ChatPanel::removePopup() {
  // Called freely before a popup opens and whenever the tab changes or the drawer shuts, so having
  // none on show is a normal case.
  if (popup_) popup_->removeFromParent();
}

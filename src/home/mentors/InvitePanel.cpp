/*
 * Draws the invitation panel from one InviteBean: the player's own inviter on the line above the
 * column titles, and below them a scrolling list with a row for each invited player. A row has
 * four reward cells and the diamonds returned. The panel only shows data: it sends nothing and has
 * no buttons of its own.
 */
#include <algorithm>
#include <array>

#include "data/records/SocialRecords.h"
#include "data/rules/Codes.h"
#include "data/rules/Ranks.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/Mentors.h"
#include "home/mentors/Table.h"
#include "home/social/Pieces.h"

namespace Mentors {
namespace {

using Social::kGold;

// These icons count as resources and are shown with a plain amount at their right. Any other icon
// is treated as an item, with its count written as "/3".
constexpr std::array<std::string_view, 4> kResourcePictures = {"diamond.png", "ironIcon.png", "oilIcon.png",
                                                               "honorIcon.png"};
// Measured from the list's left edge, 355 left of the panel's centre: the title at -150 is at 205
// here, and its cells at 191. If a title in getInviteLayer moves, its column must move too.
constexpr std::array kTierColumns = {191, 290, 401, 513};

Node* createInviterLine(const InviteBean& invitations) {
  Node* line = Node::create();
  line->add(Label::create("邀请人：", 20), {-210, 0});
  // An empty name stands for no inviter, and the other inviter fields are then not read.
  if (invitations.invitorName.empty()) {
    line->add(Label::create("无", 25), {-80, 0});
    return line;
  }
  line->add(Label::create(invitations.invitorName, 25), {-80, 0});
  if (invitations.invitorOnline) Social::addOnlineMark(*line, {20, 0});
  Social::addLevel(*line, {70, 0}, invitations.invitorExperience);
  line->add(MyUtil::getRankSprite(invitations.invitorPower), {155, 0})->setScale(0.5F);
  line->add(Label::create(MyUtil::getRankString(invitations.invitorPower), 25), {210, 0});
  return line;
}

Node* createRewardCell(const InviteBean::Reward& reward) {
  const bool resource = std::ranges::count(kResourcePictures, reward.icon) > 0;
  const Color tint = reward.received ? Color::Gray : Color::White;
  Node* cell = Node::create();
  Sprite* picture = cell->add(Social::createNamedPicture(reward.icon), {resource ? -16 : 0, 0});
  // Items are shrunk towards a 50 by 50 cell but never enlarged, while resource icons have a fixed
  // scale.
  picture->setScale(resource ? 0.6F : std::min(1.F, Social::meanFit(*picture, {50, 50})));
  picture->setColor(tint);
  if (reward.received) cell->add(Sprite::create("conversionCheckBoxMark.png"), {20, 14}, 2)->setScale(0.7F);
  // A negative count marks an unlock, which has a sign in place of a number. The tint and the tick
  // are already set, so a received unlock still looks received.
  if (reward.count < 0) {
    Social::addUnlockSign(*cell, {}, {40, -5});
    return cell;
  }

  // Large resource amounts are given in units of ten thousand, rounded down: 256000 is shown as
  // 25万, while 100000 is still written in full.
  const bool large = resource && reward.count > 100000;
  const std::string text =
      resource ? strf("%d", large ? reward.count / 10000 : reward.count) : strf("/%d", reward.count);
  Node* digits = cell->addAnchored(Digits::kNumber6.label(text), Anchor::Center, {resource ? 25 : 40, -5});
  digits->setScale(0.45F);
  digits->setColor(tint);
  if (large) digits->addAnchored(Label::create("万", 40, tint), Anchor::Left, {digits->getWidth(), 18});
  return cell;
}

Node* createRow(const InviteBean::Invitee& invitee) {
  Node* row = Node::create();
  row->add(Label::create(invitee.nickname, 20, kGold), {66, 0});
  if (invitee.online) Social::addOnlineMark(*row, {139, 0});
  for (size_t tier = 0; tier < kTierColumns.size(); ++tier) {
    const InviteBean::Reward& reward = invitee.rewards.at(tier);
    // An empty icon leaves its column blank, so later rewards keep their places. `rewards` must
    // still have an entry for all four columns.
    if (!reward.icon.empty()) row->add(createRewardCell(reward), {kTierColumns.at(tier), 0});
  }
  row->addAnchored(Label::create(strf("%d", invitee.backRewordDiamond), 20, kGold), Anchor::Right, {661, 0});
  row->add(MyUtil::getResourceIcon(ResourceType::kDiamond), {686, 0})->setScale(0.6F);
  return row;
}

}  // namespace

Node* getInviteLayer(const InviteBean& invitations) {
  constexpr float kPitch = 70;
  Layer* panel = createTable({750, 550}, "邀请好友",
                             {{"用户昵称", -295},
                              {"邀请奖励", -150},
                              {"10级奖励", -50},
                              {"30级奖励", 60},
                              {"50级奖励", 170},
                              {"充值返利", 280}});
  panel->add(createInviterLine(invitations), Social::fromCenter({0, 212}));
  TQScrollView* list = Social::addList(*panel, TouchPriority::Confirm, {-355, -255, 720, 380},
                                       kPitch * static_cast<float>(invitations.invitees.size()));
  // In a map 700 high, ten invitees have their rows from 672 down to 42.
  float y = list->getMapSize().height - 28;
  for (const InviteBean::Invitee& invitee : invitations.invitees) {
    list->add(createRow(invitee), {0, y});
    y -= kPitch;
  }
  return panel;
}

}  // namespace Mentors

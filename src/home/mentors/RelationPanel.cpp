/*
 * Draws the panel of mentor and apprentices: the mentor, if there is one, above the column titles
 * and the apprentices in a scrolling list below, with the same kind of row for both. The button in
 * a row only sends the request to end that relation. The row itself stays until the whole panel is
 * built again from a later reply.
 */
#include "data/records/SocialRecords.h"
#include "data/rules/Codes.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/Mentors.h"
#include "home/StartScene.h"
#include "home/mentors/Table.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"

namespace Mentors {
namespace {

using Social::kGold;

Node* createRow(StartScene* scene, const RelationShipBean& person) {
  Node* row = Node::create();
  row->add(Label::create(person.nickname, 20, kGold), {70, 0});
  if (person.online) Social::addOnlineMark(*row, {142, 0});
  Social::addLevel(*row, {165, 0}, person.experience);
  row->add(Label::create(strf("%d", person.level), 24, kGold), {250, 0});

  TQProgressBar* bar = TQProgressBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"));
  bar->setContentSize({140, 10});
  bar->updatePercentage(person.upRate);
  row->add(bar, {290, -5});

  // The cast drops the fraction, so 12.9 is shown as 12%.
  row->add(Label::create(strf("%d%%", static_cast<int>(person.prizeRate)), 22, kGold), {490, 0});
  const int prize = person.apprentice ? ResourceType::kOil : ResourceType::kExperience;
  row->add(MyUtil::getResourceIcon(prize), {620, 0})->setScale(0.6F);
  row->addAnchored(Label::create(Social::shortAmount(person.prizeCount), 20, kGold), Anchor::Right, {602, 0});

  // The id is copied, since the tap comes after this function has returned and `person` may be
  // gone.
  const auto toCancelShitu = [scene, userId = person.userId] {
    scene->showWait("正在加载中");
    MyHttpConnection::getInstance()->sendReliveShitu(userId);
  };
  row->add(MyPriorityMenu::create(TouchPriority::Popup, {Social::createPlainButton("解除", {60, 34}, toCancelShitu)}),
           {684, 0});
  return row;
}

}  // namespace

Node* getRelationShip(StartScene* scene, const std::vector<RelationShipBean>& relations) {
  constexpr float kPitch = 50;
  Layer* panel =
      createTable({755, 550}, "师徒关系",
                  {{"徒弟昵称", -290}, {"亲密度", -111}, {"距离下一级经验", 0}, {"奖励比例", 130}, {"累计奖励", 230}});
  // The mentor is looked for only at the end of the list, so the caller must keep that order; the
  // loop below would skip one found elsewhere. The x of -360 is also the list's left edge, which
  // lines up the columns of both.
  if (!relations.empty() && !relations.back().apprentice) {
    panel->add(createRow(scene, relations.back()), Social::fromCenter({-360, 210}));
  }
  TQScrollView* list = Social::addList(*panel, TouchPriority::Popup + 1, {-360, -255, 720, 380},
                                       kPitch * static_cast<float>(relations.size()));
  // Starts half a pitch below the top. `y` moves only after an apprentice is added, so the skipped
  // mentor leaves no gap.
  float y = list->getMapSize().height - 25;
  for (const RelationShipBean& person : relations) {
    if (!person.apprentice) continue;
    list->add(createRow(scene, person), {0, y});
    y -= kPitch;
  }
  return panel;
}

}  // namespace Mentors

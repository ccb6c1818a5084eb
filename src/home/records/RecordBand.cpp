/*
 * Draws one past attack as a band in the record list: heading, troops and note, then either a way
 * to the captives or the losses, with a revenge button where one is offered. Most pieces sit on a
 * node placed at the band's top edge, so their y values are negative. The record's won is told
 * from the attacker's side, and both the result picture and the sign of the power change depend on
 * it.
 */
#include "home/records/RecordBand.h"

#include "data/records/RankRecords.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "framework/dialogs/Badges.h"
#include "framework/dialogs/Buttons.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "framework/widgets/TouchPriority.h"
#include "home/AllianceEntry.h"
#include "home/BattleRecords.h"
#include "home/StartScene.h"
#include "home/records/RecordDialog.h"
#include "home/records/TroopTile.h"
#include "home/social/Pieces.h"
#include "shell/i18n/I18nSetting.h"

namespace BattleRecords {
namespace {

constexpr float kMiddle = RecordDialog::kSize.width / 2;

void toReverageCallBack(StartScene* scene, int type, int attackerId) {
  playClick();
  // The dialog closes for every type, but only 0 and 1 go on to leave the scene.
  toCancelRecorder(scene);
  if (type != 0 && type != 1) return;
  scene->dismissBuildingAllTransition();
  scene->leaveFor(type == 0 ? SceneCode::Attack : SceneCode::AttackSearched, attackerId);
}

// The type and the id are copied out, so a later tap doesn't depend on the record still existing.
MenuItem* getReverageButton(StartScene* scene, const MatchInfoBean& record) {
  return createButton({"revenge.png", "revengeButtonP.png"},
                      [scene, type = record.type, id = record.attackerUserId] { toReverageCallBack(scene, type, id); });
}

TableView* createArmyTable(const std::vector<MatchInfoBean::Troop>& troops) {
  constexpr size_t kFitting = 7;
  constexpr Size kCell{70, 70};
  // The table can ask for cells after this function has returned, so the troops are captured as a
  // copy.
  const auto fill = [troops, kCell](TableViewCell& cell, int index) {
    const MatchInfoBean::Troop& troop = troops.at(static_cast<size_t>(index));
    cell.add(createTroopTile(troop.frameName, troop.count, troop.level), kCell.center())->setScale(0.64F);
  };
  const auto count = [size = static_cast<int>(troops.size())] { return size; };
  TableView* table = TableView::create({520, 70}, ScrollDirection::Horizontal, {count, kCell, fill});
  table->setTouchPriority(TouchPriority::Popup);
  table->setTag(kArmyTableTag);
  // Seven cells of 70 take 490 of the 520 and need no scrolling; eight would take 560.
  table->setTouchEnabled(troops.size() > kFitting);
  table->reloadData();
  return table;
}

void addHeading(Node& band, const MatchInfoBean& record) {
  band.add(Sprite::create("dividingline.png"), {kMiddle, -2})->setOpacity(200);
  band.add(MyUtil::getRankSprite(static_cast<float>(record.attackerPower)), {62, -40})->setScale(0.7F);
  const bool allied = !record.attackerUnionName.empty();
  // With a union the name moves up from -40 to -28, which makes room for the union's line at -59.
  const float nameY = allied ? -28 : -40;
  if (record.online) {
    Social::addOnlineMark(band, {108, nameY});
  } else {
    band.add(Sprite::create("tipOffline.png"), {108, nameY})->setScale(0.7F);
  }
  band.addAnchored(MyUtil::getVipColorLabel(record.attackerNickname, 30, record.attackerVipExperience), Anchor::Left,
                   {122, nameY});
  if (allied) {
    band.addAnchored(Label::create(strf("[%s]", record.attackerUnionName), 20), Anchor::Left, {122, -59})
        ->setOpacity(180);
  }
  // An attacker's win is the player's defeat, hence lose.png when won is true.
  band.add(Sprite::create(record.won ? "lose.png" : "win.png"), {kMiddle + 26, -38});
  if (record.isBreakShield > 0) {
    band.add(Sprite::create("breakSheildHuodong.png"), {kMiddle + 135, -38})->setScale(0.6F);
  }
  band.addAnchored(Label::create(record.time, 18), Anchor::Right, {kMiddle + 350, -18});
}

void addLosses(Node& band, const MatchInfoBean& record) {
  float y = -40;
  // A trophyPower of 30 shows as -30 after an attacker's win and as 30 after a defence that held.
  // Oil and iron are shown as taken in both cases. The three lines stand at -40, -68 and -96.
  for (const auto& [icon, change] : {std::pair{"powerIcon.png", record.won ? -record.trophyPower : record.trophyPower},
                                     {"oilIcon.png", -record.trophyOil},
                                     {"ironIcon.png", -record.trophyIron}}) {
    band.add(Sprite::create(icon), {kMiddle + 200, y})->setScale(0.5F);
    band.addAnchored(Label::create(strf("%d", change), 22), Anchor::Left, {kMiddle + 224, y});
    y -= 28;
  }
}

void addNote(Node& band, const MatchInfoBean& record) {
  // The dark block goes in before the text, which has to lie over it.
  band.add(createBlock(Color::Black, {690, 70}, 150), {kMiddle, -196});
  const std::string text =
      strf("%s%s%s", record.attackerNickname, localText("battleRecordTip4BattleRecord"), record.note);
  band.add(Label::create(text, 24, {670, 64}, Align::Left), {kMiddle, -197})->setColor({254, 185, 0});
}

}  // namespace

void addBand(StartScene* scene, TQScrollView& list, const MatchInfoBean& record, float top) {
  Node* band = list.add(Node::create(), {0, top});
  addHeading(*band, record);
  band->add(createArmyTable(record.troops), {30, -150});
  addNote(*band, record);

  // Buttons are the list's own children, for it to tap.
  if (record.battleSource == "CAPTIVE") {
    band->addAnchored(Label::create(localText("captiveBattleTip"), 22), Anchor::Left, {kMiddle + 200, -75});
    // The home scene is looked up at the tap instead of being captured, and nothing happens if
    // none is running.
    const auto toCaptives = [] {
      if (StartScene* home = StartScene::running()) AllianceEntry::toUnionFromBattleRecord(home);
    };
    // This button isn't a child of the band, so top is added by hand: top - 150 is the height that
    // -150 has on the band.
    list.add(createAmberButton(localText("captiveCenter"), toCaptives), {kMiddle + 210, top - 150})->setScale(0.8F);
    // Captive records end here, without losses or a revenge button.
    return;
  }
  addLosses(*band, record);
  // Revenge is offered for a lost defence, and just for these two sources; other records that get
  // this far show their losses alone.
  if (record.won && (record.battleSource == "NORMAL" || record.battleSource == "REVENGE")) {
    list.add(getReverageButton(scene, record), {kMiddle + 270, top - 135});
  }
}

}  // namespace BattleRecords

/*
 * Plays back a fight that is worked out on the server. Opening positions create one squad per
 * user, later batches of moves glide the squads and shrink their health bars, and the ending lays
 * a result panel on top. Commands travel the other way: a button only sends an order, and nothing
 * moves on the map until a batch of moves says so. The room in the shared state supplies the
 * players' rows, the winner and the scores, so it has to be filled in before the matching method
 * is called here.
 */
#include "alliance/challenge/UnionChallengeScene.h"

#include <algorithm>

#include "alliance/UnionChallenge.h"
#include "alliance/UnionDialogs.h"
#include "alliance/challenge/MyUnionChallengeMap.h"
#include "alliance/challenge/UnionChallengeTrigger.h"
#include "base/MapDressing.h"
#include "base/MyTiledInfo.h"
#include "battle/UnitLook.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "framework/effects/TQActions.h"
#include "framework/effects/TQAnimateFX.h"
#include "framework/timers/CountDownFunc.h"
#include "framework/timers/WidgetTimers.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/Bars.h"
#include "framework/widgets/TouchPriority.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

using UnionChallenge::state;

namespace {

// These numbers are the keys under which a squad's skillInfo arrives, so they can't be renumbered
// on their own.
enum Skill { kForward = 1, kRetreat, kGather, kHold };

constexpr std::pair<Skill, const char*> kSkillButtons[] = {
    {kForward, "btn_atk"}, {kRetreat, "btn_back"}, {kGather, "btn_mass"}, {kHold, "btn_station"}};
// An upper limit only: addSquad shrinks taller troops to this height and leaves shorter ones as
// they are.
constexpr float kTallestTroop = 75;
constexpr float kSquadSpacing = 2;  // tiles between the troops of a squad
constexpr Color kFoeTint{255, 150, 130};
constexpr int kFiring = 1;

MyHttpConnection& server() { return *MyHttpConnection::getInstance(); }
const UnionBean& alliance() { return MyGameInfo::getInstance()->unionBean; }

// Used both for a tile the player picks and for joining an ally's call, so either way the order
// carries the player's own id.
void gatherAt(Point tile) { server().sendUionFightgather(LumetNative::userId(), state().room.roomId, tile); }

// Marks the own alliance's list, so that receiveMassMsg can look for a caller among its rows.
constexpr int kRosterTag = 1003;
constexpr int kGatherTipTag = 1002;

// Where a side's players are listed, and the file whose hidden row each of them copies.
struct Listing {
  // Index 0 is the own alliance and index 1 the other, in the same order as the sides in
  // listPlayers.
  const char* lists[2];
  const char* models[2];
  const char* file;
};
constexpr Listing kRoster{{"panel_left", "panel_right"},
                          {"list_item_left", "list_item_right"},
                          "publish/layout_union_challenge_scene_ui_item.ExportJson"};
constexpr Listing kResult{{"listview_left", "listview_right"},
                          {"panel_result_item_left", "panel_result_item_right"},
                          "publish/layout_union_challenge_items.ExportJson"};

// One copy of a hidden row for each player of both sides, the own alliance on the left.
template <class Fill>
void listPlayers(const ui::Widget& root, const Listing& listing, Fill fill) {
  const ui::Widget* models = ui::loadLayout(listing.file);
  const CHAPRoomBean::Side* sides[] = {&state().room.matchListA, &state().room.matchListB};
  for (int side = 0; side < 2; ++side) {
    auto* list = root.find<ui::ListView>(listing.lists[side]);
    for (int index = 0; const auto& [userId, player] : *sides[side]) {
      ui::Widget* row = list->pushItem(models->find(listing.models[side])->clone());
      row->setActive(true);
      // The user id as tag is what lets receiveMassMsg find the row of the player who calls.
      row->setTag(userId);
      row->setGravity(side == 0 ? Align::Left : Align::Right);
      // The gap goes above each row but the first, so the list starts flush with its top.
      if (index++ > 0) row->setMargin({.top = 5});
      row->find("label_name")->setText(player.userName);
      const std::string portrait = MyUtil::getBpByUnitCardIdFileName(player.creatorId);
      // Without a portrait the row keeps the picture that the copied model came with.
      if (!portrait.empty()) row->find("img_soldier")->setPicture(portrait);
      // The caller's fill writes the labels that differ between the roster and the result panel.
      fill(*row, player);
    }
  }
}

// Look and touch change together, so a dimmed button can't send an order.
void setReady(ui::Widget* button, bool ready) {
  button->setDimmed(!ready);
  button->setTouchable(ready);
}

void coolDown(ui::Widget* button, int seconds) {
  CountDownMaskFunc* mask = CountDownMaskFunc::create(button->find<ui::LoadingBar>("progress"), seconds);
  // With no mask there would be no time-up event to enable the button again, so it becomes ready
  // at once.
  if (!mask) return setReady(button, true);
  mask->setTimeUpEvent([button] { setReady(button, true); });
  button->add(mask, {})->run();
}

// Up 5 and down 5 within a second: the two moves cancel out, so endless repetition doesn't make
// the node drift.
Action* bob() { return act::repeatForever(act::sequence({act::moveBy(0.5F, {0, 5}), act::moveBy(0.5F, {0, -5})})); }

}  // namespace

// Without a room there is nobody to fight and nothing to tap, and only the server's end of a fight leads out.
Scene* UnionChallenge::createScene() { return state().room.roomId < 0 ? nullptr : make<UnionChallengeScene>(); }

UnionChallengeScene::UnionChallengeScene() : map_(MyUnionChallengeMap::create("map/ditu002.tmx")) {
  addChild(map_);
  addOpeningClouds(this);
  // Starts zoomed out as far as the map allows and eases in to scale 1, the scale that addSquad's
  // opening pan counts on.
  map_->setScale(map_->getMinScale());
  map_->runAction(act::easeOut(TQScaleTo::create(1.5F, 1), 2));

  ui_ = add(ui::TouchGroup::create(TouchPriority::Hud), {}, 5)
            ->addCentred("publish/layout_union_challenge_scene_ui.ExportJson");
  // The clock stays hidden until addStartBean knows how long the battle lasts.
  ui_->find("atlas_time")->setText("");
  ui_->find("atlas_time")->setVisible(false);
  ui_->find("img_time")->setVisible(false);
  ui_->find("panel_left")->setTag(kRosterTag);
  ui::Widget* camera = ui_->find("btn_camera");
  UnionDialogs::onClick(camera, [this, camera] {
    cameraFollows_ = !cameraFollows_;
    camera->setText(cameraFollows_ ? "镜头跟随[开]" : "镜头跟随[关]");
  });
  schedule(&UnionChallengeScene::cameraFollower);

  // The trigger has to listen before the server hears that loading is done, or the opening
  // positions could arrive with no scene to take them.
  trigger_.reset(make<UnionChallengeTrigger>(this));
  server().sendLoadingSucc(alliance().unionId, state().room.roomId);
}

UnionChallengeScene::~UnionChallengeScene() { server().resetOrders(); }

void UnionChallengeScene::addStartBean(const std::vector<RolerStartBean>& starts) {
  // Takes effect once. A second list would append every player's row again and start another
  // countdown, so it is dropped as soon as a squad exists.
  if (starts.empty() || !squads_.empty()) return;
  // The portraits and troop numbers shown here were written to the room while the start beans were
  // being parsed, so the roster can't be listed earlier.
  listPlayers(*ui_, kRoster, [](const ui::Widget& row, const CHAPMatchItem& player) {
    row.find("label_num")->setText(strf("%d", player.creatorNum));
  });
  ui_->find("btn_camera")->setActive(true);
  Audio::playMusic(Sound::kBattleMusic, true);
  ui::Widget* clock = ui_->find("atlas_time");
  clock->setVisible(true);
  ui_->find("img_time")->setVisible(true);
  clock->setText(strf("%d", state().battleTime));
  // With no time given the label just shows the number, and the first batch of moves overwrites
  // it.
  if (state().battleTime > 0) {
    CountDownFunc* countdown = clock->add(CountDownFunc::create(static_cast<float>(state().battleTime), false), {});
    // The callback holds the label weakly and checks it, so a tick after the label is gone does
    // nothing.
    countdown->setTimeDownEvent([clock = Weak<ui::Widget>(clock)](CountDownFunc* counter) {
      if (clock) clock->setText(strf("%d", static_cast<int>(counter->getValue())));
    });
    countdown->run(1, 1);
  }
  for (const RolerStartBean& start : starts) addSquad(start);
}

void UnionChallengeScene::addSquad(const RolerStartBean& start) {
  Squad& squad = squads_[start.userId];
  squad.layer = map_->add(Node::create(), map_->transTiledToMap(start.tile), MapZ::kTips - 1);
  // An unknown card leaves the type null: the squad then has no troops, but still gets its name
  // and bar and still moves.
  squad.type = MyUtil::getUnitBeanByCardId(start.cardId);
  if (squad.type) squad.type->loadBattleTexture();
  const bool friendly = start.unionId == alliance().unionId;
  for (int i = 0; squad.type && i < 9; ++i) {
    // Lays nine troops out as a 3 by 3 block around the squad's tile: i = 0 gives (-2, -2), i = 4
    // the centre (0, 0) and i = 8 (2, 2). Subtracting the map position of tile zero turns the
    // result into an offset from the squad's own node.
    const Point place = map_->transTiledToMap(Point{i / 3 - 1, i % 3 - 1} * kSquadSpacing) - map_->transTiledToMap({});
    Sprite* troop =
        squad.layer->add(UnitLook::getAttackSprite(*squad.type, start.dt & 3), place, -static_cast<int>(place.y));
    // A troop 150 high gets 75 / 150 = 0.5, while one 50 high would get 1.5 and is held at 1.
    // Counting the height as at least 1 avoids a division by zero.
    troop->setScale(std::min(kTallestTroop / std::max(troop->getHeight(), 1.F), 1.F));
    // Both sides may field the same troops: the other alliance's wear the red of their bars.
    if (!friendly) troop->setColor(kFoeTint);
    squad.troops.emplace_back(troop);
  }

  // Names and bars lie above every squad, and follow their own.
  squad.info = map_->add(Node::create(), squad.layer->getPosition(), MapZ::kTips + 1);
  const bool own = start.userId == LumetNative::userId();
  // Allies are yellow and foes red; the player's own squad stands out with a white name and a
  // green bar.
  const Color color = friendly ? Color::Yellow : Color::Red;
  squad.info->add(Label::create(start.userName, 22, own ? Color::White : color), {0, 135});
  squad.bar = squad.info->add(MyXueTiao::create("ui/whiteImage.jpg"), {-100, 112});
  // Anchored at its left end, x = -100 with a width of 200, the bar spans -100 to 100 and sits
  // centred over the squad.
  squad.bar->setAnchorPoint(Anchor::Left);
  squad.bar->stretchTo({200, 8});
  squad.bar->setColor(own ? Color::Green : color);
  if (!own) return;

  Sprite* arrow = squad.info->add(Sprite::create("newbiearrow.png"), {0, 175});
  arrow->setScale(0.5F);
  arrow->runAction(bob());
  if (squad.type && !squad.type->deploySound.empty()) Audio::playEffect("sounds/" + squad.type->deploySound);
  // Pans to the own squad. The position is not multiplied by the scale because the opening zoom
  // ends at 1, and cameraFollower keeps out of the way until the first moves arrive.
  map_->runAction(TQMoveTo::create(2, winCenter() - squad.layer->getPosition()));
  addSkills(start);
}

void UnionChallengeScene::addSkills(const RolerStartBean& own) {
  ui_->find("panel_bottom")->setActive(true);
  for (const auto& [skill, name] : kSkillButtons) {
    // A command missing from the skill info still gets a working button, with a cooldown of 0
    // seconds.
    const SkillInfoBean info = own.skillInfo.contains(skill) ? own.skillInfo.at(skill) : SkillInfoBean{.tgTime = 0};
    ui::Widget* button = ui_->find(name);
    button->setText(info.name);
    UnionDialogs::onClick(button, [this, number = skill, button, info] { useSkill(number, button, info.tgTime); });
  }
}

void UnionChallengeScene::useSkill(int skill, ui::Widget* button, int cooldown) {
  // Disabled before anything is sent, so a quick second tap can't repeat the order. Only coolDown
  // enables it again.
  setReady(button, false);
  if (skill == kGather) {
    // The tag keeps it to one tip at a time: an earlier one goes before the new one is added.
    ui_->removeChildByTag(kGatherTipTag);
    ui::Widget* tip = ui::loadLayout("publish/layout_util_items.ExportJson")->find("img_tips")->clone();
    tip->setActive(true);
    tip->find("label_info")->setText("选择集结点");
    // Anchored at the middle of its lower edge, the tip stands on the top edge of the button.
    tip->setAnchorPoint({0.5F, 0});
    const Rect place = button->getWorldBox();
    ui_->add(tip, {place.center().x, place.maxY()}, 10, kGatherTipTag);
    tip->runAction(bob());
    // Gathering needs a tile, so the order and the cooldown both wait for the pick; until then the
    // button stays disabled and the tip keeps bobbing.
    return map_->awaitPick([tip, button, cooldown](Point tile) {
      gatherAt(tile);
      tip->removeFromParent();
      coolDown(button, cooldown);
    });
  }
  const int user = LumetNative::userId();
  const int room = state().room.roomId;
  if (skill == kForward) server().sendUionFightforward(user, room);
  if (skill == kRetreat) server().sendUionFighttreat(user, room);
  if (skill == kHold) server().sendUionFightstop(user, room);
  // The cooldown runs from the moment of sending and doesn't wait for the server's answer.
  coolDown(button, cooldown);
}

void UnionChallengeScene::fight(const UnionFightMoves& moment) {
  // An empty batch changes nothing, not even the clock or the start time.
  if (moment.moves.empty()) return;
  // Stored with each batch, because endFight subtracts the last value from startTime_ to get the
  // length of the fight.
  state().room.timeLeft = moment.time;
  if (startTime_ < 0) startTime_ = moment.time;
  ui::Widget* clock = ui_->find("atlas_time");
  clock->setText(strf("%d", moment.time));
  // Red for the last 30 seconds: 30 and 1 are red, 31 and 0 are white.
  clock->setColor(moment.time >= 1 && moment.time <= 30 ? Color::Red : Color::White);

  for (const RolerMoveBean& move : moment.moves) {
    if (!squads_.contains(move.rId)) continue;
    animate(squads_.at(move.rId), move);
    // The squad aimed at is looked up in the same batch, since its health there is needed: an
    // explosion is considered only while both sides of the shot are alive.
    const auto target = std::ranges::find(moment.moves, move.fid, &RolerMoveBean::rId);
    if (target != moment.moves.end() && squads_.contains(move.fid) && move.hp > 0 && target->hp > 0) {
      playBoomAction(squads_.at(move.fid).layer->getPosition());
    }
  }
}

void UnionChallengeScene::animate(Squad& squad, const RolerMoveBean& move) {
  // The first health reported counts as full, and later values are measured against it.
  if (squad.firstHp == 0) squad.firstHp = move.hp;
  const Point place = map_->transTiledToMap({move.x, move.y});
  for (Node* node : {squad.layer.get(), squad.info.get()}) {
    // The previous glide must end first, or two moves would pull the node to different places at
    // once.
    node->stopAllActions();
    node->runAction(act::moveTo(1, place));
  }
  // From a first health of 200, 50 left gives 0.25. Negative health counts as 0, and a squad first
  // reported with none shows an empty bar instead of dividing by zero.
  squad.bar->updatePercentage(
      squad.firstHp > 0 ? static_cast<float>(std::max(move.hp, 0)) / static_cast<float>(squad.firstHp) : 0);
  // Compares the health before this move, so death plays once: going from 40 to 0 passes and
  // starts the dying animation, and the next move, from 0 to 0, returns here. A new squad starts
  // at 1 so that its first move passes.
  if (std::exchange(squad.hp, move.hp) < 1 || !squad.type) return;

  const bool fires = move.hp > 0 && move.mTg == kFiring;
  const auto play = move.hp < 1 ? UnitLook::playBattleDieAnimate
                    : fires     ? UnitLook::playBattleFireAnimate
                                : UnitLook::playBattleMoveAnimate;
  for (Node* troop : squad.troops) {
    troop->stopAllActions();
    // Dying runs through once, while firing and moving loop until the next move replaces them.
    // Masking with 7 keeps the direction between 0 and 7.
    if (Action* animation = play(*squad.type, move.d & 7))
      troop->runAction(move.hp < 1 ? animation : act::repeatForever(animation));
  }
  for (const BehaviourDefinition& behaviour : squad.type->behaviours) {
    if (!fires || !behaviour.bullet || behaviour.bullet->explosionSound.empty()) continue;
    // Returning at the first behaviour with an explosion sound limits a firing squad to one sound
    // per move.
    return map_->playUnitEffect(behaviour.bullet->explosionSound, behaviour.bullet->soundWeight);
  }
}

void UnionChallengeScene::playBoomAction(Point place) {
  // Most shots show nothing, which keeps a crowded map readable. With even draws from 0 up to the
  // limit, the small blast comes for rolls 6 to 9, 20% of calls, and the large one for a roll of
  // 1, 5%.
  const bool small = Random::below(2) == 0;
  const int roll = Random::below(10);
  if (small && roll > 5)
    map_->add(TQAnimateFX::createWithAnitmateFrameName("microboom1", true, false, 0.1F), place, MapZ::kTips);
  if (!small && roll == 1) {
    map_->add(TQAnimateFX::createWithAnitmateFrameName("antitankBoom", true, false, 1, 24, 0.1F), place, MapZ::kTips)
        ->setScale(0.8F);
  }
}

void UnionChallengeScene::cameraFollower() {
  const auto own = squads_.find(LumetNative::userId());
  // Before the first moves the opening pan has the map to itself.
  if (!cameraFollows_ || startTime_ < 0 || own == squads_.end()) return;
  // The squad's position is in map units, so it is multiplied by the scale: at 0.5, a squad at x =
  // 800 lies 400 from the map's origin on the screen.
  map_->setPositionByCheckBound(winCenter() - own->second.layer->getPosition() * map_->getScale());
}

void UnionChallengeScene::receiveMassMsg(const MassInfoBean& call) {
  // Only rows of the own alliance are searched, so a call from anyone else, or one that comes
  // before the roster is listed, shows no tip.
  const ui::Widget* caller = ui_->findByTag<ui::Widget>(kRosterTag)->findByTag(call.userId);
  if (!caller) return;
  ui::Widget* tip = ui_->find("btn_mass_tip_left")->clone();
  tip->setActive(true);
  tip->setTag(call.userId);
  tip->find("label_tips")->setText(call.msg);
  tip->find("img_tips")
      ->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5F, 1.5F), act::scaleTo(0.5F, 1)})));
  // From behind the caller's row to its right, and back.
  const Rect row = caller->getBoundingBox();
  // For a row ending at x = 200 and a tip 80 wide, the tip starts at 120 and slides out to 200.
  const Point hidden{row.maxX() - tip->getWidth(), row.center().y};
  ui_->find("panel_tips")
      ->add(tip, hidden)
      ->runAction(act::sequence({act::easeElasticOut(act::moveTo(1, {row.maxX(), hidden.y})), act::delay(3),
                                 act::easeElasticIn(act::moveTo(1, hidden)), TQRemoveFromParentsAction::create()}));
  tip->onTap([tip, tile = call.pos] {
    gatherAt(tile);
    // A tip that is fading out must not send the order again.
    tip->setTouchable(false);
    // This also cancels the removal at the end of the slide, so the fade needs a removal of its
    // own.
    tip->stopAllActions();
    tip->runAction(act::sequence({act::fadeOut(0.5F), TQRemoveFromParentsAction::create()}));
  });
}

void UnionChallengeScene::endFight() {
  // The winner and the scores are already in the room, as the trigger parses them before it calls
  // this.
  const CHAPRoomBean& room = state().room;
  Audio::stopMusic();
  Audio::playEffect(room.won ? Sound::kWin : Sound::kLose);

  ui::Widget* root = add(ui::TouchGroup::create(UnionDialogs::kPriority), {}, 6)
                         ->addCentred("publish/layout_union_challenge_result.ExportJson");
  UnionDialogs::onClick(root->find("btn_close"),
                        [] { TransitonScene::switchTo(SceneCode::Home, std::string("true")); });
  root->find("img_result")->setPicture(room.won ? "victoryTitle.png" : "loseTitle.png");
  root->find("label_unionName")->setText(alliance().name);
  if (!alliance().emblem.empty()) root->find("img_emblem")->setPicture(alliance().emblem);
  // First time left minus last: 180 and 45 make a fight of 135 seconds. If no moves ever came,
  // startTime_ is still -1 and 0 is shown.
  root->find("atlasLabel_cost")->setText(strf("%d", startTime_ < 0 ? 0 : startTime_ - room.timeLeft));
  root->find("img_bling")->runAction(act::repeatForever(act::rotateBy(50, 360)));
  listPlayers(*root, kResult, [](const ui::Widget& row, const CHAPMatchItem& player) {
    row.find("label_num")->setText(strf("%d 兵力", player.creatorNum));
    row.find("label_power")->setText("");
    row.find("atlasLabel_score")->setText(strf("%d", player.score));
  });
}

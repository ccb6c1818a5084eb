/*
 * Holds the scenes around captives: a battle without trophies whose result shows the capture's
 * progress, a variant of it that also takes alliance replies, and a list of targets to choose
 * from. The buttons on the result frame lead home, to another try, or to the captives tab of the
 * alliance window. The target list stands apart from the battles and shares only the card layout
 * with the campaign list.
 */
#include "battle/CaptiveScenes.h"

#include "alliance/Captives.h"
#include "alliance/UnionEventHandler.h"
#include "alliance/UnionReplies.h"
#include "battle/BattleHud.h"
#include "battle/ResultFrame.h"
#include "battle/TroopTile.h"
#include "battle/attack/AttackResult.h"
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "engine/platform/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "framework/bus/TQMessage.h"
#include "framework/timers/TQTimer.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "net/ChatUtil.h"
#include "shell/TransitonScene.h"
#include "shell/bridge/LumetNative.h"

namespace {

// No scene stands behind these two codes yet.
constexpr int kCaptureScene = 1020;
constexpr int kCaptureTarget = 2;
constexpr char kBackground[] = "ui/area2.jpg";

// Works on its own copy, because the trophy rate has to be zero before the BattleScene constructor
// sees the base. The caller's record keeps its rate.
BattleBase withoutLoot(BattleBase base) {
  base.trophyRate = 0;
  return base;
}

// The alliance window may open over the battle's result, and it needs its replies here as at home. Every alliance
// reply stops here; pushes go on, and the push trigger keeps the applications that are pushed.
class UnionHelperTrigger : public MyBaseTrigger {
 public:
  bool excuteMsg(MyBaseMessage* message) override {
    const auto* reply = as<TQMessage>(message);
    if (!reply) return false;
    const UnionReplies::Route* route = UnionReplies::find(*reply);
    if (route && !route->consumes) route->handle(*reply, {});
    // Depends on the message type alone. An alliance reply without a route, or with one marked as
    // consuming, is therefore stopped here without being handled, while a message of another type
    // that has a route is handled and still goes on.
    return reply->type == MessageType::UnionReply;
  }
};

void changeCaptiveTarget() {
  Audio::playEffect("sounds/sfx_army.mp3");
  // Opens the window over the running scene; the battle and its result frame are not left.
  unionEventHandler()->processUnionRequest(UnionTab::Captives);
}

}  // namespace

RescueCaptiveScene::RescueCaptiveScene(BattleBase base) : BattleScene(withoutLoot(std::move(base))) {
  BattleHud::showStartBanner(getHud(), "rescureStartTip.png");
  ChatUtil::getInstance()->addChatUI(this);
}

void RescueCaptiveScene::showResult(bool won, const MatchReport& report) {
  constexpr int kCaptureSeconds = 100000;
  ResultFrame* frame = ResultFrame::show(*this, won);
  frame->addCaption("对其俘虏进度:", Anchor::Left, {-250, 120}, 24);
  frame->addCaption("1/5", Anchor::Right, {250, 120}, 24);
  frame->addCaption("剩余时间:", Anchor::Left, {-250, 75}, 24);
  frame->addAnchored(TQTimerTTF::create(kCaptureSeconds), Anchor::Right, winCenter() + Point{250, 75});
  frame->addCaption("派兵:", Anchor::Left, {-250, 30}, 24);
  frame->add(TroopTile::createRow(getUsedArmyArray(report.troops), 70, 0.65F), winCenter());
  // Kept in a member because the field outlives this call as part of the frame.
  noteField_ = addNoteField(*frame, won);

  Menu* menu = frame->getMenu();
  menu->add(createAmberButton("返回基地", guarded(this, &BattleScene::toBuildSceneWait)), {-220, -185});
  menu->add(createAmberButton("继续抓取", [this] { retryCaptive(); }), {-60, -185});
  menu->add(createAmberButton("更换目标", changeCaptiveTarget), {100, -185});
}

void RescueCaptiveScene::retryCaptive() {
  // The scene changes only if addMatchInfo returns true. Otherwise the player stays on the result
  // frame and can press again.
  if (addMatchInfo(getVictory())) TransitonScene::switchTo(kCaptureScene, LumetNative::userId());
}

Fight4CaptiveBattleScene::Fight4CaptiveBattleScene(const BattleBase& base) : RescueCaptiveScene(base) {
  // The scene keeps the trigger, so alliance replies are taken for as long as this battle exists.
  unionHelperTrigger_.reset(make<UnionHelperTrigger>());
}

CatchCaptiveSelectTargetScene* CatchCaptiveSelectTargetScene::create(std::vector<BaseInfoBean> bases) {
  auto* scene = make<CatchCaptiveSelectTargetScene>();
  scene->add(Sprite::create(kBackground), winCenter());
  scene->addCards(*scene, std::move(bases), kCaptureTarget);

  const auto [width, height] = winSize();
  // The back button sits at a third of the window's height, while the two search buttons are
  // measured from the top edge. A height of 600 puts them at 200, 460 and 530. The callbacks hold
  // a bare scene pointer, and the menu they belong to is part of that scene's own tree.
  Menu* menu = scene->add(Menu::create(), {}, kButtonsZ);
  menu->add(createGreyingButton("backToBuild.png", [scene] { scene->toHomeCallBack(); }), {100, height / 3});
  menu->add(createGreyingButton("searchEnemyByNickname.png", [scene] { scene->toSearchNickname("抓取俘虏"); }),
            {110, height - 140});
  menu->add(createGreyingButton("searchEnemyByLocation.png", Captives::showMyCaptive), {110, height - 70});
  return scene;
}

CatchCaptiveSelectTargetScene::~CatchCaptiveSelectTargetScene() { CatchCaptiveSelectTargetScene::releaseResource(); }

// The campaign list draws the same picture and drops it from the cache in the same way when it
// goes.
void CatchCaptiveSelectTargetScene::releaseResource() { TextureCache::getInstance()->remove(kBackground); }

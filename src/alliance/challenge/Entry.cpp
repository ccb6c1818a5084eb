// The challenge's button on the home scene, the panel behind it, and the wait for a match.

#include "alliance/UnionChallenge.h"

#include <algorithm>

#include "alliance/UnionDialogs.h"
#include "alliance/challenge/Challenge.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Overlays.h"
#include "framework/dialogs/Tips.h"
#include "framework/timers/CountDownFunc.h"
#include "framework/widgets/MyMenuItem.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/JsonNode.h"
#include "shell/bridge/LumetNative.h"

namespace UnionChallenge {
namespace {

// Both nodes are found again by their tags alone, so no pointer to them has to be kept.
constexpr int kEntryTag = 1124;
constexpr int kMatchWaitTag = 1129;
constexpr UnionDialogs::Group kPanel{"publish/layout_union_challenge.ExportJson", 1125, UnionDialogs::kPriority, 10};

const UnionBean& alliance() { return MyGameInfo::getInstance()->unionBean; }
// The same bound as in openChoice, which checks it again.
bool isOfficer() { return alliance().role <= 2; }

// Clear of the side buttons' second column.
Point entryPlace() { return {320, winSize().height - 100}; }

// The callback is dropped when the home scene has gone by the time of the reply.
ReplyCallback atHome(void (*handle)(const MyCallbackData&)) {
  // Replies of another type are dropped as well. Handlers wrapped here may therefore use
  // state().home without a check of their own.
  return [handle](Object* reply) {
    if (const auto* data = as<MyCallbackData>(reply); data && state().home) handle(*data);
  };
}

// Needs a home scene. An earlier layer is removed first, so two never stand together.
void displayWaitLayer() {
  dismissWaitLayer();
  // The three lines stand one under the other, the widest clear of the side buttons.
  Node* layer = state().home->add(Node::create(), entryPlace() + Point{110, 40}, 2, kMatchWaitTag);
  const Label* title = layer->add(Label::create("寻找战局...", 24), {});
  Label* waited = layer->add(Label::create("0 : 0", 24), {0, -32});
  const Label* hint = layer->add(Label::create("提示:离开基地,战斗将由服务器自动完成!", 20), {0, -62});
  // The map behind is bright and busy: the lines stand on a dark well of their own.
  const Rect top = title->getBoundingBox();
  const Rect bottom = hint->getBoundingBox();
  // Title and hint are measured and the wider one counts on each side. If the title spans -60 to
  // 60 and the hint -180 to 180, the well runs from -196 to 196.
  const float left = std::min(top.minX(), bottom.minX()) - 16;
  const float right = std::max(top.maxX(), bottom.maxX()) + 16;
  const Rect well{left, bottom.minY() - 10, right - left, top.maxY() - bottom.minY() + 20};
  // The negative order puts the well behind the lines, though it is added after them.
  layer->add(NinePatch::create("countdownBack.png", well.size), well.center(), -1)->setOpacity(220);
  CountDownFunc* clock = layer->add(CountDownFunc::create(0, false), {});
  // The clock starts at 0 and runs upwards, as nobody knows how long the search will take.
  clock->setCountsUp(true);
  clock->setTimeDownEvent([waited](CountDownFunc* counter) {
    const auto seconds = static_cast<int>(counter->getValue());
    // After 75 seconds this reads "1 : 15".
    waited->setString(strf("%d : %d", seconds / 60, seconds % 60));
  });
  clock->run(1, 1);
}

void showPanel() {
  ui::Widget* root = UnionDialogs::open(kPanel);
  for (int players = 1; players <= 3; ++players) {
    // The number is captured by value, since the loop variable is gone by the time of the click.
    UnionDialogs::onClick(root->find(strf("btn_%d", players)), [players] { battleBtnOnClick(players); });
  }
  const UnionBean& own = alliance();
  root->find("panel_left/label_name")->setText(own.name);
  root->find("img_logo")->setPicture(own.emblem);
  root->find("panel_left/label_lv")->setText(strf("等级: %d", own.level));
  root->find("panel_left/label_sum")->setText(strf("人数: %d/%d", own.memberCount, own.limitCount));
  root->find("label_declaration")->setText(strf("联盟宣言:\n%s", own.description));
  // Only officers see the button that leads to new challenges.
  root->find("btn_add")->setActive(isOfficer());
  UnionDialogs::onClick(root->find("btn_add"), openChoice);

  // The layout's own row serves as a template: it is cloned for each rival, and only the clones
  // are filled and made active.
  const ui::Widget* model = root->find("panel_union_list_chap");
  for (const ChallengeUnionBean& rival : UnionChallengeState::getInstance()->chaUnionBeans) {
    ui::Widget* row = root->find<ui::ListView>("listview")->pushItem(model->clone());
    row->setActive(true);
    row->find("label_rank")->setText(strf("%d", rival.rankNo));
    row->find("label_lv")->setText(strf("%d", rival.level));
    row->find("label_sum")->setText(strf("%d", rival.waitingSum));
    row->find("label_name")->setText(rival.name);
    row->find("label_notice")->setText(rival.desc);
  }
}

// The order of the checks matters, for each one relies on those before it. A failed status ends
// everything and takes the entry away; then a player without an alliance is turned off; then
// running challenges open the panel. Only when there are none does the role count: a member is
// told to wait, and an officer is offered the choice of a rival.
void displayUnionChallenge(const MyCallbackData& status) {
  removeWait();
  const UnionChallengeState& lists = *UnionChallengeState::getInstance();
  if (!status.succ) {
    state().home->removeChildByTag(kEntryTag);
    return MyUtil::showWarningDialog("副官:\n\t\t目前不是联盟挑战时间,请等待下次挑战!");
  }
  if (alliance().name.empty()) return MyUtil::showWarningDialog("副官:\n\t\t您未加入联盟，不能开始联盟挑战!");
  if (!lists.chaUnionBeans.empty()) return showPanel();
  if (!isOfficer()) return MyUtil::showWarningDialog("副官:\n\t\t您的联盟尚未开始挑战，无法战斗!");

  // The warning is dismissed before the choice opens, so that it does not stay on top of it.
  const auto dismissDialogAndOpenChoice = [](MenuItem* button) {
    MyUtil::dismiss(button);
    openChoice();
  };
  MyUtil::showWarningDialog(
      lists.questList.empty()
          ? "副官:\n\t\t您的联盟还没有向其他联盟发起挑战，请发起挑战!"
          : "你盟挑战的联盟未作响应,系统将在一段时间后自动将其设定为挑战状态。\nTips:向另一个联盟发起挑战吧!",
      dismissDialogAndOpenChoice);
}

void unionChallengeBtnOnClick() {
  Audio::playEffect("sounds/sfx_union.mp3");
  showWait("努力加载入中...");
  // The status is requested only after the alliance has been read, because displayUnionChallenge
  // judges by the alliance's name and role.
  MyHttpConnection::getInstance()->readUnionByMovraId(
      [] { MyHttpConnection::getInstance()->readCHAPStatus(atHome(displayUnionChallenge)); });
}

// Without a successful status no button appears at all. While a match is being sought, the wait
// layer takes the button's place.
void show(const MyCallbackData& status) {
  if (!status.succ) return;
  state().secondsLeft = JsonDocument(status.details)["time"].asInt();
  state().matching ? displayWaitLayer() : displayUnionChallengeButton();
}

void matchCallback(const MyCallbackData& reply) {
  if (!reply.succ) return MyUtil::showWarningDialog(reply.msg);
  // The entry is hidden because the wait layer stands in the same corner; displayChallengeMatch
  // builds a new one later.
  if (Node* entry = state().home->getChildByTag(kEntryTag)) entry->setVisible(false);
  displayWaitLayer();
}

}  // namespace

State& state() { return *singleton<State>(); }

void init(Node* home) {
  // Must be set before the request, or atHome would drop the reply.
  state().home = home;
  MyHttpConnection::getInstance()->readCHAPStatus(atHome(show));
}

void clean() {
  UnionChallengeState& counts = *UnionChallengeState::getInstance();
  counts.challengeNum = counts.dechallengeNum = counts.battleSum = counts.waitingSum = 0;
  // From here on atHome drops the replies still under way, and showWait and removeWait do nothing.
  state().home = nullptr;
  state().choiceTime = 0;
  state().matching = false;
}

void showWait(std::string_view text, int z) {
  if (state().home) state().home->addChild(MyUtil::getWaitLayer(text), z);
}

void removeWait() {
  if (state().home) state().home->removeChildByTag(DialogTag::kWait);
}

// Needs a home scene. It may be called again at any time there, since the old entry is removed
// first.
void displayUnionChallengeButton() {
  Node& home = *state().home;
  home.removeChildByTag(kEntryTag);
  Node* layer = home.add(Node::create(), entryPlace(), 1, kEntryTag);
  layer->add(ParticleSystem::create("sfx/burningFramle.plist"), {5, -10})->setScale(0.25F);
  Sprite* emblem = Sprite::create("unionCommonEmblem.png");
  layer->add(MyPriorityMenu::create(TouchPriority::Hud, {MyMenuItem::create(emblem, unionChallengeBtnOnClick)}), {});
  layer->add(Label::create("联盟挑战", 24), {0, -44});

  Label* clock = layer->add(Label::create("", 24), {0, -72});
  const auto showTime = [clock] {
    const int left = state().secondsLeft;
    // 3725 seconds read "01:02:05".
    clock->setString(strf("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60));
  };
  // Shown at once, as the label would otherwise stay blank until the first tick.
  showTime();
  clock->schedule("tick", 1, [showTime] {
    // The count lives in state(), so a rebuilt button goes on from where the old one was, and it
    // stops at zero.
    if (state().secondsLeft > 0) --state().secondsLeft;
    showTime();
  });
}

void battleBtnOnClick(int players) {
  // Stays set until displayChallengeMatch or clean resets it, and show reads it to choose between
  // wait layer and button.
  state().matching = true;
  MyHttpConnection::getInstance()->sendMatchInfo(LumetNative::userId(), alliance().unionId, players,
                                                 atHome(matchCallback));
  UnionDialogs::close(kPanel);
}

// Does not check for a home scene, so callers must have one.
void dismissWaitLayer() { state().home->removeChildByTag(kMatchWaitTag); }

}  // namespace UnionChallenge

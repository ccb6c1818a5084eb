/*
 * Opens dialogs, notices and message lines on a test stage and checks what is shown, what a tap
 * reaches and what is left afterwards. Nodes are looked up by a piece of their text or by picture
 * name, so the tests depend on those strings and on the sheets the fixture loads first. Simulated
 * time has to pass between showing and checking, since the pieces appear, move and fade over time.
 */
#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "data/rules/Levels.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Notices.h"
#include "framework/dialogs/PremiumPages.h"
#include "framework/dialogs/Tips.h"
#include "tests/support/StageTest.h"

using namespace MyUtil;

namespace {

struct DialogTest : StageTest {
  DialogTest() {
    loadCommonSheets();
    SpriteFrameCache::getInstance()->addSheet("ui/startSceneIcon.plist");
  }
};

TEST_F(DialogTest, EachClosesByItsButtonAndOnlyModalOnesBlockTheScene) {
  struct Case {
    // A function rather than a node, so that each dialog is built only when its turn comes and the
    // previous one has closed.
    std::function<Node*()> build;
    const char* text;
    const char* closer;
    bool modal;
  };
  const Case cases[] = {
      {[] { return getCommonTipDialog("前进"); }, "指挥官，前进", "dialogkonw.png", true},
      {[] { return getCommonTipDialog("前进", {}, TipType::Confirm); }, "前进", "dialogcancel.png", true},
      {[] { return getCommonTipDialog("前进", {}, TipType::ToShop); }, "去商城", "取消", true},
      {[] { return getTipDialogModel("甲", "乙", "丙", 1, {}, dismiss); }, "甲", "丙", true},
      {[] { return getNolvDialog("联盟", 14); }, "『 联盟』 需要14级", "dialogkonw.png", true},
      {[] { return getBuildingUnlockLayer("金库", 12); }, "12", "dialogkonw.png", true},
      {[] { return getServerTipDialog("维护中"); }, "维护中", "dialogsure.png", true},
      {[] {
         return getHideWarDialog("战役", {0, 1, 30, 5}, {});
       },
       "30", "uiDialogCancelButton.png", true},
      {[] { return confirmGetResourceByDiamond(0, {}); }, "使用0钻石", "取消", true},
      {getNoGloryDialog, "功勋不足", "dialogsure.png", false},
      {[] { return getNoResourceDialog(nullptr, ResourceType::kDiamond); }, "钻石", "uiDialogCancelButton.png", false},
      {[] { return getVipDesc(2, {}); }, "距离VIP2，需充值20元", "uiDialogCancelButton.png", false},
      {getInfoDialog, "uiDialogCommonGear.png", "uiDialogCancelButton.png", false},
  };
  int sceneTaps = 0;
  MenuItem* behind = MenuItem::create([&] { ++sceneTaps; });
  // Fills the window behind the dialogs, so any tap a dialog lets through is counted.
  behind->setContentSize(winSize());
  scene->addChild(MyPriorityMenu::create(TouchPriority::Hud, {behind}));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    scene->addChild(c.build());
    sceneTaps = 0;
    // Taps the corner before any time has passed: a modal dialog has to block from the start, not
    // only once it has opened.
    tap({5, 5});
    seconds(1);
    EXPECT_TRUE(findShown(c.text));
    tap(c.closer);
    // Covers both taps. Even a dialog that is not modal must keep the tap on its closing button to
    // itself, hence 1 and not 2.
    EXPECT_EQ(sceneTaps, c.modal ? 0 : 1);
    // Only the menu may remain. A dialog left open would spoil the following cases, so the test
    // stops here.
    ASSERT_EQ(scene->getChildCount(), 1);
  }
}

TEST_F(DialogTest, LongTextsShrinkAndAreCutBetweenCharacters) {
  const auto say = [](const std::string& text) { return AdjutantDialog::create(0)->say(text); };
  EXPECT_EQ(say(std::string(150, '.'))->getFontSize(), 32);
  EXPECT_EQ(say(std::string(151, '.'))->getFontSize(), 26);
  // Each of the two last characters takes three bytes in UTF-8. The first would end at byte 1000,
  // past the limit, so it is dropped whole instead of being split after 997.
  EXPECT_EQ(say(std::string(997, '.') + "桥头")->getString(), std::string(997, '.'));
}

TEST_F(DialogTest, ANewWarningOrNoticeReplacesTheOld) {
  showWarningDialog("第一");
  // With nothing left to fight for, no dialog is returned; a warning is shown instead and takes
  // the place of the first one.
  EXPECT_FALSE(getHideWarDialog("", {}, {}));
  for (const int level : {14, 15}) {
    MyGameInfo::getInstance()->setExperienceNoFx(getExperienceByLevel(level - 1));
    scene->addChild(getNoResourceDialog(scene, ResourceType::kOil));
    EXPECT_EQ(findShown("去商城") != nullptr, level == 15);
  }
  // One warning and one notice, although two of each were shown.
  EXPECT_EQ(scene->getChildCount(), 2);
  EXPECT_TRUE(findShown("战役次数已经用完"));
}

TEST_F(DialogTest, LinesFadeAwayAndTheirStackFollowsTheScene) {
  addWaringLayer(scene, "旧");
  addPlayerLoudSpeakerLayer(scene, "喇叭", "../nobody.png", "某人", "");
  // An avatar name that cannot be used falls back to the default picture.
  EXPECT_TRUE(findShown(MyGameInfo::kDefaultAvatar));

  Scene* next = Scene::create();
  Director::getInstance()->replaceScene(next);
  // The scene change takes effect with the next frame, so the new line is added after it.
  frames(1);
  addWaringLayer(next, "新");
  // The new line is still there after 5 seconds and gone at 5.2. The old one, added to the
  // previous scene, must not have come along.
  seconds(5);
  EXPECT_TRUE(findShown("新"));
  EXPECT_FALSE(findShown("旧"));
  seconds(0.2F);
  EXPECT_FALSE(findShown("新"));
}

TEST_F(DialogTest, APlayerBubbleStaysClearOfTheSystemLineAndTheWarningShownWithIt) {
  // The line break makes the system line two rows high, leaving less room for the bubble.
  addloadSpeakerLayer(scene, "全服公告：今晚八点停机维护\n请各位指挥官提前下线");
  addPlayerLoudSpeakerLayer(scene, "全体集合", MyGameInfo::kDefaultAvatar, "隔壁老王", "【1服】");
  addWaringLayer(scene, "钢铁不足，无法升级");
  seconds(1);
  const Rect system = findShown("全服公告")->getWorldBox();
  const Rect warning = findShown("钢铁不足")->getWorldBox();
  EXPECT_FALSE(system.intersects(warning));
  // Each part is checked by itself, because a name or avatar can stick out of the bubble picture.
  for (const char* part : {"MailChatPop.png", MyGameInfo::kDefaultAvatar, "隔壁老王", "全体集合"}) {
    SCOPED_TRACE(part);
    const Rect box = findShown(part)->getWorldBox();
    EXPECT_FALSE(box.intersects(system));
    EXPECT_FALSE(box.intersects(warning));
  }
}

TEST_F(DialogTest, ALongLoudspeakerMessageGrowsItsBubbleAndPushesTheOlderOneDown) {
  std::string longText;
  // Fifteen times 11 characters gives 165, enough to need a taller bubble.
  for (int i = 0; i < 15; ++i) longText += "今晚八点一起攻打基地，";
  addPlayerLoudSpeakerLayer(scene, "第一条", MyGameInfo::kDefaultAvatar, "甲", "");
  addPlayerLoudSpeakerLayer(scene, longText, MyGameInfo::kDefaultAvatar, "乙", "");
  seconds(1);
  const auto bubbleOf = [](const char* sender) {
    // Finds the bubble through the sender's name, relying on both being children of the same node.
    for (const Ref<Node>& part : findShown(sender)->getParent()->getChildren()) {
      if (part->getPictureName() == "MailChatPop.png") return part->getWorldBox();
    }
    return Rect();
  };
  const auto* text = as<Label>(findShown("今晚八点"));
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->isCutOff());
  // The text's lower edge stays above the bubble's, so the bubble has grown with it. The older
  // bubble must then end below the newer one.
  EXPECT_GT(text->getWorldBox().minY(), bubbleOf("乙").minY());
  EXPECT_LT(bubbleOf("甲").maxY(), bubbleOf("乙").minY());
}

}  // namespace

/*
 * Checks when a technology raises the alliance's member limit and which dialog opens for its
 * state. The fixture keeps one technology in the shared MyGameInfo, and the tests alter that
 * record by reference before the panel is assembled again.
 */
#include "alliance/technology/Technology.h"

#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "engine/ui/Widget.h"
#include "framework/util/NTPTime.h"
#include "tests/support/StageTest.h"

namespace {

struct TechnologyTest : StageTest {
  TechnologyTest() {
    loadCommonSheets();
    own.unionId = 1;
    own.emblem = "unionEmblem1.png";
    own.limitCount = 25;
    technology.name = "统领";
    technology.tag = "TONGLING";
    // The limit goes from 25 to 30 below, so these two count as 5: the fraction is dropped, not
    // rounded up to 6.
    technology.addition = {2.9F, 3};
  }

  // Its tab is not open, so the test shows the panel itself.
  static void showTree() {
    unionEventHandler()->closeUnionLayer();
    unionEventHandler()->processUnionRequest(UnionTab::Info);
    unionEventHandler()->findPanel(UnionTab::Info)->setActive(false);
    ui::Widget* panel = unionEventHandler()->findPanel(UnionTab::Technology);
    panel->setActive(true);
    UnionTechnology::assembleUnionTech(panel);
    frames(1);
  }

  UnionBean& own = MyGameInfo::getInstance()->unionBean;
  AllianceTechnologyBean& technology = MyGameInfo::getInstance()->allianceTechnologies.emplace_back();
};

TEST_F(TechnologyTest, RaisesTheMemberLimitOnceAndOnlyWhileTheWindowIsOpen) {
  unionEventHandler()->refreshAllianceTechView();
  EXPECT_EQ(own.limitCount, 25);
  unionEventHandler()->processUnionRequest(UnionTab::Info);
  unionEventHandler()->refreshAllianceTechView();
  unionEventHandler()->refreshAllianceTechView();
  EXPECT_EQ(own.limitCount, 30);
}

TEST_F(TechnologyTest, OpensTheDialogThatFitsTheState) {
  const auto opens = [this](std::string_view text) {
    showTree();
    tap("LV.0");
    const bool shown = findShown(text) != nullptr;
    // The scene stays from one case to the next, so a dialog left on it could answer for the
    // following one.
    scene->removeChildByTag(27);
    return shown;
  };
  EXPECT_TRUE(opens("已达到最高等级"));

  technology.nextAdditionStr = {"成员上限 +5"};
  technology.needTime = 5400;
  EXPECT_TRUE(opens("1小时30分钟"));

  // Half an hour on the clock is less than the hour and a half needed, so the work is still under
  // way.
  technology.startTime = 1000;
  NTPTime::getInstance()->resetCurrentTime(1800'000);
  own.role = UnionRole::kMember;
  EXPECT_TRUE(opens("才能加速"));
}

}  // namespace

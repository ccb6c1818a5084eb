// The members tab of the alliance window, as its leader works it.

#include "alliance/UnionEventHandler.h"
#include "data/MyGameInfo.h"
#include "shell/TQBaseScene.h"
#include "shell/bridge/LumetNative.h"
#include "shell/i18n/I18nSetting.h"
#include "tests/support/StageTest.h"

namespace {

struct MembersTabTest : StageTest {
  MembersTabTest() {
    loadCommonSheets();
    // Warnings show on the game's own scenes.
    scene = make<TQBaseScene>();
    Director::getInstance()->replaceScene(scene);
    frames(1);
    LumetNative::setUserId(1);
    own.unionId = 1;
    own.name = "独立团";
    own.role = UnionRole::kLeader;
    open(5, UnionRole::kMember);
  }

  // With the second member in that role.
  void open(int level, int secondRole) {
    own.level = level;
    unionEventHandler()->closeUnionLayer();
    unionEventHandler()->processUnionRequest(UnionTab::Members);
    MyGameInfo::getInstance()->unionMembers = {
        {.userId = "1", .nickname = "李团长", .role = UnionRole::kLeader},
        {.userId = "2", .nickname = "张大彪", .role = secondRole},
        {.userId = "3", .nickname = "孔二愣", .role = UnionRole::kMember},
        {.userId = "4", .nickname = "魏和尚", .role = UnionRole::kDeputyLeader},
    };
    unionEventHandler()->refreshUnionMembers();
    seconds(1);
  }

  // Each dialog pops in before it can be pressed.
  static void press(std::string_view target) {
    tap(target);
    seconds(1);
  }

  static void appoint(std::string_view nickname) {
    press(nickname);
    press(localText("unionAppoint"));
    press("副盟主");
  }

  UnionBean& own = MyGameInfo::getInstance()->unionBean;
};

TEST_F(MembersTabTest, ARemovedMemberStaysGoneWhenTheRowsAreFilledAgain) {
  press("张大彪");
  press(localText("kickOutUnion"));
  press("dialogsure.png");
  EXPECT_FALSE(findShown("张大彪"));

  // An appointment fills every row again from the members that are kept.
  appoint("孔二愣");
  press("dialogsure.png");
  EXPECT_FALSE(findShown("张大彪"));
  EXPECT_EQ(MyGameInfo::getInstance()->unionMembers.size(), 3);
  EXPECT_EQ(MyGameInfo::getInstance()->unionMembers.at(1).role, UnionRole::kDeputyLeader);
}

// The fourth member is a deputy already.
TEST_F(MembersTabTest, TheLevelSeatsTheDeputies) {
  struct Case {
    int level;
    int secondRole;
    const char* answer;
  };
  for (const auto& [level, secondRole, answer] : {
           Case{1, UnionRole::kMember, "联盟等级需要达到2级后,才能开启任命特权!"},
           Case{9, UnionRole::kDeputyLeader, "联盟最多能任命2位副盟主!"},
           Case{4, UnionRole::kMember, "联盟等级达到5级以上,才能任命2位副盟主!"},
           Case{5, UnionRole::kMember, "您确定要将『孔二愣』任命为副盟主吗？"},
       }) {
    open(level, secondRole);
    appoint("孔二愣");
    EXPECT_TRUE(findShown(answer)) << level;
  }
}

}  // namespace

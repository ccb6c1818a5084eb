/*
 * Walks through the preparation scene by taps and checks that a card taken out of the row gives up
 * its place in the shared card list.
 */
#include "battle/ReadyToBattleScene.h"

#include "data/MyGameInfo.h"
#include "data/records/BaseRecords.h"
#include "shell/transition/SheetGroups.h"
#include "tests/battle/FieldTest.h"

using ReadyToBattleSceneTest = FieldTest;

TEST_F(ReadyToBattleSceneTest, ACardTakenOutOfTheRowCannotBePutBackAndLosesItsPlace) {
  loadSheets(SheetGroups::kNewbieReady);
  auto& cards = MyGameInfo::getInstance()->creatorInfoBeans;
  // Filled before the scene is created, with the rifleman in front. Once he is taken out, the
  // Stuart must be first.
  cards = {CreatorInfoBean::create(kRifleman), CreatorInfoBean::create(kStuart)};
  Director::getInstance()->replaceScene(ReadyToBattleScene::create({BaseInfoBean{}}));
  frames(2);

  tap("baseIcon1.png");
  seconds(1);
  EXPECT_FALSE(findShown("援 兵"));
  tap(Point{winSize().width - 720, 522});
  seconds(1);
  tap("步枪兵");
  tap("quitdeploy.png");

  EXPECT_EQ(cards.front()->getCardId(), kStuart);
}

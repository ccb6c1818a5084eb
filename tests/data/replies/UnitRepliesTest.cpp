/*
 * Checks how troop types, the cards built on them, the camp's queue and the conscription cards are
 * read. Cards and queue entries refer to types by id, so defineTroops() runs before them.
 */
#include "data/PlayerRules.h"
#include "tests/data/Fixtures.h"

using namespace MyJsonUtil;
using DataCompressionUtil::pack;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(UnitReplies, CardsKeepTheirTypeThroughAReplacementAndABrokenPushKeepsAll) {
  defineTroops();
  giveCards(R"([{"unitCardId":11,"exp":1}])");
  parseUnitBeans("garbage");
  EXPECT_EQ(player().unitBeans.size(), 2U);

  // Two rows share id 11, and the first wins.
  parseUnitBeans(pack(R"([{"cid":11,"nm":"first"},{"cid":11,"nm":"second"}])"));
  // Frees what nothing holds any more, so the rarity below can be read only if the card keeps its
  // old type alive.
  ReleasePool::drain();
  EXPECT_EQ(player().unitBeans.size(), 1U);
  EXPECT_EQ(player().findUnitBean(11)->name, "first");
  EXPECT_EQ(MyUtil::getUnitBeanByCardId(11)->rarity, 2);
}

TEST(UnitReplies, ACardNeedsExperienceOrTroopsAndAKnownType) {
  defineTroops();
  // The first has neither experience nor troops and 99 is unknown. The third has troops, so its
  // level 12 is taken as it stands. The last gets its level from experience, capped at 5 * rarity
  // 2 = 10.
  giveCards(R"([{"unitCardId":12,"exp":0,"level":3,"count":0},{"unitCardId":99,"exp":5},
                {"unitCardId":12,"exp":0,"level":12,"count":2},{"unitCardId":11,"exp":90000000,"level":2}])");
  ASSERT_EQ(player().creatorInfoBeans.size(), 2U);

  const CreatorInfoBean* lent = player().creatorInfoBeans[0];
  EXPECT_EQ(lent->getLevel(), 12);
  EXPECT_EQ(lent->availableReinforcingCount, 2);

  const CreatorInfoBean* capped = player().creatorInfoBeans[1];
  EXPECT_EQ(capped->getLevel(), 10);
  // The experience is cut along with the level.
  EXPECT_EQ(capped->getExperience(), MyUtil::getExperienceByUnitLevel(10, 2));
  EXPECT_EQ(capped->getCostCool(), 1);

  giveCards("null");
  EXPECT_TRUE(player().creatorInfoBeans.empty());
}

TEST(UnitReplies, TheCampsQueueStaysAligned) {
  defineTroops();
  // Pairs are dropped whole: 0 and 99 name no type, the first 12 has a count of 0, and the last 11
  // has no count. The second 12 keeps its own 3.
  const CampBean camp = parseCampBean(R"({"unitCardIdList":[11,0,99,12,12,11],"countList":[2,4,1,0,3]})");
  EXPECT_THAT(camp.queue, ElementsAre(FieldsAre(11, 2), FieldsAre(12, 3)));
}

TEST(UnitReplies, AConscriptionCardHasNineWeights) {
  const auto cards = parseConscribeList(R"([{"random":"3,1,4"},{"random":"1,2,3,4,5,6,7,8,9,10"}])");
  // Missing weights are filled with 0, and a tenth is ignored.
  EXPECT_THAT(cards.at(0).weights, ElementsAre(3, 1, 4, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(cards.at(1).weights.back(), 9);
}

/*
 * Tests that a raid's result, as reported by the client, is credited once and kept within bounds.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

TEST_F(ServerTest, ARaidIsCreditedOnceAndWithinWhatItsHitsCouldDrop) {
  DirectClient& li = join("li");
  const auto finish = [&] {
    li.send(
        {{"cmd", "gameData.finishRob"}, {"deltaOil", 60}, {"deltaIron", -5}, {"deltaGlory", 9999}, {"hitCount", 2}});
  };
  const Json before = home(li);
  finish();
  EXPECT_THAT(li.send({{"cmd", "gameData.getRobInfo"}}).details, Holds({{"robDeltaTime", "1800000"}}));
  finish();
  finish();
  // Of three equal reports one counts: 60 oil is added, the negative iron is ignored, and 9999
  // glory is cut to 20 for 2 hits.
  EXPECT_THAT(home(li), Holds({{"oil", before["oil"].asInt() + 60},
                               {"iron", before["iron"]},
                               {"glory", before["glory"].asInt() + 20},
                               {"robDeltaTime", 0}}));
}

}  // namespace
}  // namespace server

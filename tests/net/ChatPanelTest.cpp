/*
 * Drives the chat window, the speaking rules and the loudspeaker dialog through a real scene, and
 * judges them by what is shown on it. Lines go straight into the ChatUtil singleton, which
 * outlives the scenes, so entering another scene shows what it has kept. The player's power,
 * diamonds and prices are set directly on MyGameInfo before each attempt to speak.
 */
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/TextField.h"
#include "net/ChatUtil.h"
#include "net/chat/TQChatMsg.h"
#include "net/chatpanel/Speaking.h"
#include "shell/TQBaseScene.h"
#include "shell/bridge/LumetNative.h"
#include "tests/support/StageTest.h"

namespace {

struct ChatPanelTest : StageTest {
  ChatPanelTest() {
    loadCommonSheets();
    LumetNative::setUserId(5);
    enterNewScene();
  }

  // The chat is attached before the scene is handed to the director; the one frame then lets the
  // replacement happen, so that lookups search the new scene.
  void enterNewScene() {
    scene = make<TQBaseScene>();
    chat.addChatUI(scene);
    Director::getInstance()->replaceScene(scene);
    frames(1);
  }

  // The count is the text of the badge's first child; "none" stands for a badge that is not shown.
  static std::string_view badge() {
    const Node* badge = findShown("chatBadge.png");
    return badge ? badge->getChildren().front()->getShownText() : "none";
  }

  ChatUtil& chat = *ChatUtil::getInstance();
  MyGameInfo& player = *MyGameInfo::getInstance();
};

TEST_F(ChatPanelTest, KeepsTheLastThirtyLinesAcrossScenesAndCountsThoseOfOthers) {
  chat.addChatItem({.msg = "mine", .uid = 5});
  chat.addChatItem({.msg = "no alliance", .channel = TQChatMsg::kUnionChannel, .uid = 7});
  chat.addChatItem({.msg = "no channel", .channel = 3, .uid = 7});
  EXPECT_EQ(badge(), "none");
  // With "mine" these make 31 lines of the world channel, one more than is kept, so "mine" drops
  // out and "<1>" is the oldest left. The badge counts 30 because user 5's own line is not
  // counted.
  for (int i = 1; i <= 30; ++i) chat.addChatItem({.msg = strf("<%d>", i), .uid = 7});

  enterNewScene();
  EXPECT_EQ(badge(), "30");
  EXPECT_FALSE(findShown("mine"));
  EXPECT_TRUE(findShown("<1>"));

  tap("charButton.png");
  chat.addChatItem({.msg = "while open", .uid = 7});
  EXPECT_EQ(badge(), "none");

  chat.removeChatUI();
  chat.clean();
  chat.addChatItem({.msg = "during a battle", .uid = 7});
  enterNewScene();
  EXPECT_FALSE(findShown("<30>"));
  EXPECT_FALSE(findShown("during a battle"));
}

TEST_F(ChatPanelTest, RefusesWhatMayNotBeSaid) {
  struct Case {
    float power;
    std::string text;
    ChatChannel channel;
    std::string warning;
  };
  // The limit is counted in bytes: 450 pass and 451 do not, though the warning speaks of 150
  // characters, which is 450 bytes at three bytes each.
  const std::string longest(450, 'a');
  const Case cases[] = {
      {499, "", ChatChannel::World, "以上的玩家才能发言"},
      {500, "", ChatChannel::World, ""},
      {500, longest + "a", ChatChannel::World, "内容长度不能大于150个字!"},
      {500, "卖外挂", ChatChannel::World, "非法字符 \"外挂\""},
      {500, longest, ChatChannel::World, ""},
      {500, longest, ChatChannel::Union, ""},
      {500, longest, ChatChannel::World, "请勿重复发言"},
  };
  player.filterCharacters = {"外挂"};
  chat.removeChatUI();
  // One speaker serves all cases in order, since the last is refused only for repeating what went
  // to the same channel two cases before.
  Speaker speaker;
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    player.setPower(c.power);
    speaker.sendSpeaker(c.text, c.channel);
    EXPECT_TRUE(findShown(c.warning));
    for (const char* other : {"发言", "内容", "非法"}) EXPECT_TRUE(!c.warning.empty() || !findShown(other));
    // A warning still on the screen would be found again by the next case, which may expect none.
    seconds(6);
  }
}

TEST_F(ChatPanelTest, ALoudspeakerThatCannotBePaidCostsNothing) {
  SpriteFrameCache::getInstance()->addSheet("ui/startSceneIcon.plist");
  chat.removeChatUI();
  player.playerSpeakerPrice = 10;
  player.playerCrossSpeakerPrice = 50;
  player.setDiamond(49);
  // The dearer attempt comes first: 49 cannot pay 50 and stays whole, so the second, at 10, leaves
  // 39.
  for (const auto& [crossServer, left] : {std::pair{true, 49}, {false, 39}}) {
    showLoudSpeakerDialog(-1000);
    if (crossServer) tap("chatBox.png");
    tap("chatField.png");
    TextField::focused()->insert("集合");
    tap("chatSend.png");
    EXPECT_EQ(player.getDiamond(), left);
    EXPECT_TRUE(findShown("钻石"));
  }
}

}  // namespace

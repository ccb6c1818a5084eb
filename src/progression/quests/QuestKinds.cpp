// The nine kinds of quest: what each counts, when it is met, and how it words its goals.

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/replies/UnitReplies.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/bus/LocalMessages.h"
#include "framework/bus/TQMessage.h"
#include "framework/widgets/Shapes.h"
#include "home/Camp.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/JsonNode.h"
#include "progression/MyBaseQuest.h"

namespace {

MyGameInfo& player() { return *MyGameInfo::getInstance(); }

// Hold some resources. Nothing is taken.
class PowerQuest : public MyBaseQuest {
 public:
  explicit PowerQuest(QuestRecord from) : MyBaseQuest(std::move(from)) {}

 protected:
  // Reads the player's present holdings at every call, so a goal that was met opens again when the
  // resources are spent.
  static bool holds(const QuestRecord::ResourceGoal& goal) {
    return player().getResource(goal.tag) >= static_cast<float>(goal.count);
  }

  bool isMet() override { return std::ranges::all_of(record.resources, holds); }

  std::vector<Goal> goals() override {
    std::vector<Goal> rows;
    // The tag goes along as the row's resource type, which lets the window put the resource's icon
    // after the text.
    for (const auto& goal : record.resources) rows.push_back({holds(goal), describe(goal), goal.tag});
    return rows;
  }

  virtual std::string describe(const QuestRecord::ResourceGoal& goal) const {
    return strf(holds(goal) ? "　　[已完成]　需消耗%d" : "　　[未完成]　需消耗%d", goal.count);
  }
};

// Hand some resources in.
class EveryDayTask1 : public PowerQuest {
 public:
  using PowerQuest::PowerQuest;

  // Deducts from the client's own figures, and only once the claim has been accepted. PowerQuest
  // keeps the empty getPrize of the base, which is the whole difference in what the two take.
  void getPrize() override {
    for (const auto& goal : record.resources) player().changeResource(goal.tag, -goal.count);
  }

 private:
  // Adds the amount held to an open goal: 320 held of 500 reads as progress 320/500. A power goal
  // is worded as a promotion to the rank that its count stands for.
  std::string describe(const QuestRecord::ResourceGoal& goal) const override {
    const auto held = static_cast<int64_t>(player().getResource(goal.tag));
    if (goal.tag != ResourceType::kPower) {
      return holds(goal) ? PowerQuest::describe(goal)
                         : strf("　　[未完成]　需消耗%d,进度%d/%d", goal.count, held, goal.count);
    }
    const std::string rank = MyUtil::getRankString(static_cast<float>(goal.count));
    return holds(goal)
               ? strf("　　[已完成]　成功晋升为『%s』", rank)
               : strf("　　[未完成]　晋升为『%s』,需\n%d点战斗力　　,进度%d/%d", rank, goal.count, held, goal.count);
  }
};

// Put up or raise buildings. Each goal starts from the finished count that came with the record,
// and building messages move it on.
class BuildingQuest : public MyBaseQuest {
 public:
  explicit BuildingQuest(QuestRecord from) : MyBaseQuest(std::move(from)) {}

  // The message is counted and then passed to the base, which does not consume it, so several
  // building quests can count the same building.
  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* built = as<UpdateBuildingMessag>(message)) count(*built);
    return MyBaseQuest::excuteMsg(message);
  }

  void displayHelp(Node* button) override {
    // Below the button to its right, as the first button's hint stands; but the window's bottom corner is where the
    // attackers are shown, whose panel reaches some 170 points up, and there the hint stands beside the button instead.
    constexpr float kCornerTop = 170;
    const Node* column = button->getParent();
    // The 90 is how far below the button the hint's text would hang. A button at height 250 gives
    // 160, under 170, so the hint goes beside it; one at 300 gives 210 and the hint goes below. A
    // button without a parent is judged by its own position.
    const bool beside = (column ? column->toWorld(button->getPosition()) : button->getPosition()).y - 90 < kCornerTop;
    help_ = button->add(Node::create(), button->getContentSize().center());
    Sprite* arrow = beside ? help_->add(Sprite::create("newbiearrow.png"), {82, 0})
                           : help_->addAnchored(Sprite::create("newbiearrow.png"), Anchor::Left, {60, -40});
    arrow->setScale(0.6F);
    arrow->setRotation(beside ? 90 : 145);
    Label* hint = beside ? help_->addAnchored(Label::create("点击开始任务", 22), Anchor::Left, {118, 0})
                         : help_->add(Label::create("点击开始任务", 22), {120, -90});
    // A half-transparent block behind the text, at depth -1 and sized from the label, so it fits
    // whatever the hint says.
    hint->add(createBlock(Color::Black, hint->getContentSize(), 120), hint->getContentSize().center(), -1);
    // The two moves cancel out, so the hint sways without drifting from its place.
    help_->runAction(act::repeatForever(
        act::sequence({act::easeIn(act::moveBy(0.5F, {-5, 5}), 2), act::easeOut(act::moveBy(0.5F, {5, -5}), 2)})));
  }

  Node* getDescLayer() override {
    // Opening the window has done what the hint asked for, so the hint goes.
    if (help_) help_->removeFromParent();
    return MyBaseQuest::getDescLayer();
  }

 private:
  static bool isDone(const QuestRecord::BuildingGoal& goal) { return goal.finished >= goal.needed; }

  // A building counts at every step that it takes from the goal's level up.
  void count(const UpdateBuildingMessag& built) {
    for (auto& goal : record.buildings) {
      // A goal of level 1 asks for new buildings, so an upgrade to 2 does not count for it. A goal
      // of level 3 counts the step to 3 and again the step to 4, but not the one to 2.
      const bool highEnough = goal.level == 1 ? built.newLevel == 1 : goal.level > 1 && built.newLevel >= goal.level;
      if (isDone(goal) || goal.tag != built.tag || !highEnough) continue;
      // One message may carry several buildings and overshoot: 4 finished of 5 plus 2 gives 6.
      // That is why isDone tests for at least the needed number.
      goal.finished += built.count;
      std::vector<int> counts;
      // The report holds the counts of all goals in the record's order, not just the one that
      // moved. With counts of 2 and 0, a step on the second goal sends 2 and 1.
      for (const auto& each : record.buildings) counts.push_back(each.finished);
      reportProgress(MyUtil::convertArrayToJson(counts));
    }
    // Tested after all goals have had their turn, so a message that completes two goals at once is
    // announced once.
    if (isMet()) announceCompletion();
  }

  bool isMet() override { return std::ranges::all_of(record.buildings, isDone); }

  std::vector<Goal> goals() override {
    std::vector<Goal> rows;
    for (const auto& goal : record.buildings) {
      const std::string task = goal.level > 1 ? strf("升级%d座『%s』至%d级", goal.needed, goal.label, goal.level)
                                              : strf("建设%d座『%s』", goal.needed, goal.label);
      rows.push_back({isDone(goal), isDone(goal)
                                        ? "　　[已完成]　" + task
                                        : strf("　　[未完成]　%s,进度:%d/%d", task, goal.finished, goal.needed)});
    }
    return rows;
  }

  std::string deadlineText() const override {
    return isOverdue() ? "　　已经超过任务限定时间" : strf("　　倒计时：[%s]", record.deadlineLabel);
  }

  // The button holds the hint. The weak reference keeps getDescLayer from touching a hint that has
  // gone together with its button.
  Weak<Node> help_;
};

// Unlock or raise troop types. The levels are read from the cards once, and then follow the bus.
class ArmyQuest : public MyBaseQuest {
 public:
  explicit ArmyQuest(QuestRecord from) : MyBaseQuest(std::move(from)) {}

  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* raised = as<UpdateArmyMessage>(message)) {
      for (auto& goal : record.armies) {
        // Every message is worth at least one level, even if it names a lower one: from level 2, a
        // message with 5 gives 5 and a message with 2 gives 3.
        if (goal.cardId == raised->cardId) goal.currentLevel = std::max(goal.currentLevel + 1, raised->newLevel);
      }
      if (isMet()) announceCompletion();
    }
    return MyBaseQuest::excuteMsg(message);
  }

 private:
  static bool isDone(const QuestRecord::ArmyGoal& goal) { return goal.currentLevel >= goal.level; }

  void checkCompleteStatues() {
    // The flag is set on the first call and the cards are not read again, since a second reading
    // would overwrite the levels that excuteMsg has moved on.
    if (std::exchange(levelsRead_, true)) return;
    for (auto& goal : record.armies) {
      const CreatorInfoBean* card = MyUtil::getCreatorInfoBeanByCardId(goal.cardId);
      // A card that the player lacks stands at level 0, so a goal of level 1, the unlocking, is
      // still open.
      goal.currentLevel = card ? card->getLevel() : 0;
    }
  }

  bool isMet() override {
    // A list that comes before the base has no cards to look at yet.
    if (!player().creatorInfoBeans.empty()) checkCompleteStatues();
    return std::ranges::all_of(record.armies, isDone);
  }

  std::vector<Goal> goals() override {
    // Called for its side effect: the levels must have been read before the rows below compare and
    // print them.
    isMet();
    std::vector<Goal> rows;
    for (const auto& goal : record.armies) {
      std::string text = isDone(goal) ? "　　[已完成]　" : "　　[未完成]　";
      text +=
          goal.level > 1 ? strf("升级兵种『%s』至%d级", goal.label, goal.level) : strf("解锁兵种『%s』", goal.label);
      // An unlocking is either done or not, so only upgrades show progress.
      if (goal.level > 1 && !isDone(goal)) text += strf(",进度:%d/%d", goal.currentLevel, goal.level);
      rows.push_back({isDone(goal), text});
    }
    return rows;
  }

  std::string deadlineText() const override {
    return isOverdue() ? MyBaseQuest::deadlineText() : strf("　　倒计时：[%s]", record.deadlineLabel);
  }

  bool levelsRead_ = false;
};

// Do something a number of times.
class CountingQuest : public MyBaseQuest {
 protected:
  // The open text takes three numbers, needed, done and needed again; the met text takes only the
  // needed one. The pointers are kept as they are, so the texts must outlive the quest, as string
  // literals do.
  CountingQuest(QuestRecord from, const char* open, const char* met)
      : MyBaseQuest(std::move(from)), open_(open), met_(met) {}

  // Reports the count, whether or not it has grown.
  void count(bool success) {
    if (success) ++record.finishTimes;
    reportProgress(std::to_string(record.finishTimes));
  }

  bool isMet() override { return record.finishTimes >= record.needTimes; }

  std::vector<Goal> goals() override {
    const int needed = record.needTimes;
    return {{isMet(), isMet() ? strf(met_, needed) : strf(open_, needed, record.finishTimes, needed)}};
  }

 private:
  const char* open_;
  const char* met_;
};

// A battle's message does not name the opponent's alliance, so an alliance limit is shown but cannot be applied.
class BattleQuest : public CountingQuest {
 public:
  explicit BattleQuest(QuestRecord from)
      : CountingQuest(std::move(from), "　　[未完成]　征战胜利%d次\n进度:%d/%d", "　　[已完成]　征战胜利%d次") {}

  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* battle = as<BattleOverMessage>(message)) {
      const bool worthy =
          battle->countsForQuests && battle->level >= record.limitLevel && battle->power >= record.limitPower;
      // A defeat goes through count as well, which reports the unchanged number. A victory over an
      // opponent below the limits is dropped without a report.
      if (!battle->won || worthy) count(battle->won);
    }
    return MyBaseQuest::excuteMsg(message);
  }

 private:
  std::vector<Goal> goals() override {
    std::string limits;
    if (!record.limitUnion.empty()) {
      // A limit that names the player's own alliance is worded as opponents from outside it; any
      // other name, as members of that alliance.
      limits += record.limitUnion == player().unionBean.name ? "　非本盟成员" : strf("　[%s]盟成员", record.limitUnion);
    }
    if (record.limitPower > 0) limits += strf(",\n　　　　军衔在[%s]以上", MyUtil::getRankString(record.limitPower));
    if (record.limitLevel > 0) limits += strf(",\n　　　　等级在[%d级]以上", record.limitLevel);
    // Without limits the plain wording of CountingQuest will do.
    if (limits.empty()) return CountingQuest::goals();

    const std::string status =
        isMet() ? "　　[已完成]" : strf("　　[未完成]　进度:%d/%d", record.finishTimes, record.needTimes);
    return {{isMet(), strf("　　战胜%s\n　　　　基地%d次,\n%s", limits, record.needTimes, status)}};
  }
};

// Win defences. A lost one is reported too but leaves the count as it was.
class DefendQuest : public CountingQuest {
 public:
  explicit DefendQuest(QuestRecord from)
      : CountingQuest(std::move(from), "　　[未完成]　防守胜利%d次，\n进度:%d/%d", "　　[已完成]　防守胜利%d次") {}

  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* defence = as<DefendOverMessage>(message)) count(defence->won);
    return MyBaseQuest::excuteMsg(message);
  }
};

// Draw in the lottery. Each completed draw counts, and the quest announces itself on the draw that
// brings the number to the needed one.
class LotteryQuest : public CountingQuest {
 public:
  explicit LotteryQuest(QuestRecord from)
      : CountingQuest(std::move(from), "　　[未完成]　需进行%d次抽奖,\n　 　　　　　　进度%d/%d　　　　",
                      "　　[已完成]　已进行%d次抽奖") {}

  bool excuteMsg(MyBaseMessage* message) override {
    if (message->type == MessageType::LotteryComplete) {
      count(true);
      if (isMet()) announceCompletion();
    }
    return MyBaseQuest::excuteMsg(message);
  }
};

// The level is read once, from level 2 on; after that the server's word of a new level counts.
class LevelQuest : public MyBaseQuest {
 public:
  explicit LevelQuest(QuestRecord from) : MyBaseQuest(std::move(from)) {}

  bool excuteMsg(MyBaseMessage* message) override {
    if (const auto* promotion = as<UpLevelMessage>(message); promotion && promotion->level >= record.needLevel) {
      // Set from the message itself, because isMet does not compare the player's level again once
      // reached_ holds a value.
      reached_ = true;
      announceCompletion();
    }
    return MyBaseQuest::excuteMsg(message);
  }

  // A level gained away from home is not announced, so the window looks again.
  Node* getDescLayer() override {
    // Can only turn the answer to true, so a promotion already heard on the bus is not taken back.
    if (player().getLevel() >= record.needLevel) reached_ = true;
    return MyBaseQuest::getDescLayer();
  }

 private:
  bool isMet() override {
    const int level = player().getLevel();
    // Leaves reached_ empty at level 1 or below, which puts the single reading off. With level 5
    // needed and a first reading at 3, false is stored and stays, even at level 5, until a
    // promotion message or the opening of the window changes it.
    if (level <= 1) return false;
    if (!reached_) reached_ = level >= record.needLevel;
    return *reached_;
  }

  std::vector<Goal> goals() override {
    const int needed = record.needLevel;
    return {{isMet(), isMet() ? strf("　　[已完成]　成功升至%d级", needed)
                              : strf("　　[未完成]　需升至%d级,进度:%d/%d", needed, player().getLevel(), needed)}};
  }

  // Empty means not read yet, false means read and found too low.
  std::optional<bool> reached_;
};

// Have troops ready. It knows no deadline, and a card that the player lacks counts as met.
class SoldierTrainQuest : public MyBaseQuest {
 public:
  explicit SoldierTrainQuest(QuestRecord from) : MyBaseQuest(std::move(from)) {}

  // The troops may be counted by the open camp or by a push. From then on the quest is offered no message, so this is
  // where it notices.
  bool getCompleteStatus() override {
    // met_ takes the new answer and the old one comes back, so only the turn from unmet to met is
    // announced. If troops are lost the answer falls back to false, and the next turn is announced
    // again. Storing it first keeps a call made during the announcement from repeating it.
    const bool wasMet = std::exchange(met_, isMet());
    if (met_ && !wasMet) announceCompletion();
    return met_;
  }

  bool excuteMsg(MyBaseMessage* message) override {
    // The end of a training does not change the counts here; it asks the server for the cards. The
    // reply comes back through this method, updates them and has the goals checked anew.
    if (message->type == MessageType::CampTrainingComplete) MyHttpConnection::getInstance()->sendGetCreatorStyle();
    const auto* reply = as<TQMessage>(message);
    if (!reply || !reply->is(MessageType::GameData, "getCreatorStyle")) return MyBaseQuest::excuteMsg(message);
    if (reply->succ) MyJsonUtil::parseCreatorStyle(JsonDocument(reply->detail).asString());
    getCompleteStatus();
    // Consumed even when the request failed, so QuestManager does not offer the same reply to the
    // quests after this one.
    return true;
  }

  Node* getDescLayer() override {
    auto* home = TQBaseScene::entered<StartScene>();
    // Only an open quest with help, seen from the home scene, leads to the camp. In the other
    // cases the usual description is shown.
    if (!record.help || !home || isMet()) return MyBaseQuest::getDescLayer();
    Camp::toConscriptionCallbackWait(home);
    return nullptr;
  }

 private:
  static int ready(const QuestRecord::TrainingGoal& goal) {
    const CreatorInfoBean* card = MyUtil::getCreatorInfoBeanByCardId(goal.cardId);
    return card ? card->availableCount : goal.count;
  }

  bool isMet() override {
    return std::ranges::all_of(record.trainings, [](const auto& goal) { return ready(goal) >= goal.count; });
  }

  std::vector<Goal> goals() override {
    std::vector<Goal> rows;
    for (const auto& goal : record.trainings) {
      const UnitBean* unit = MyUtil::getUnitBeanByCardId(goal.cardId);
      const std::string task = strf("训练 %d 个『%s』", goal.count, unit ? unit->name : "");
      const bool met = ready(goal) >= goal.count;
      rows.push_back(
          {met, met ? "　　[已完成]　" + task : strf("　　[未完成]　%s,进度:%d/%d", task, ready(goal), goal.count)});
    }
    return rows;
  }

  // The last answer of getCompleteStatus, kept to notice when it turns.
  bool met_ = false;
};

}  // namespace

// The kind is read before the record is moved into the new quest. EveryDay leaves the switch for
// the last line, which also takes a value that matches no enumerator, so every record gets a
// quest.
MyBaseQuest* MyBaseQuest::create(QuestRecord record) {
  using enum QuestRecord::Kind;
  switch (record.kind) {
    case EveryDay: break;
    case Power: return make<PowerQuest>(std::move(record));
    case Building: return make<BuildingQuest>(std::move(record));
    case Army: return make<ArmyQuest>(std::move(record));
    case Battle: return make<BattleQuest>(std::move(record));
    case Defend: return make<DefendQuest>(std::move(record));
    case Level: return make<LevelQuest>(std::move(record));
    case SoldierTrain: return make<SoldierTrainQuest>(std::move(record));
    case Lottery: return make<LotteryQuest>(std::move(record));
  }
  return make<EveryDayTask1>(std::move(record));
}

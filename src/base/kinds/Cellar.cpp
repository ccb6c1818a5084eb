// The vault, which keeps a part of the stores from attackers. In battle nobody aims at it.

#include "base/BuildingInfo.h"
#include "base/KindPage.h"
#include "base/Payments.h"
#include "base/kinds/Kinds.h"
#include "battle/MyBattleBuilding.h"
#include "data/MyGameInfo.h"
#include "data/rules/ProducerTable.h"
#include "data/rules/Vault.h"
#include "engine/core/Format.h"

namespace kinds {
namespace {

// Amounts from this size up are printed in units of 万, ten thousand. The division and both
// comparisons share this constant, so the unit and its threshold move together.
constexpr int kMyriad = 10000;

// Only hands the record's protected amount back to the battle report.
class CellarProtectState : public MyBattleState {
 public:
  // The amount is fixed when the state is built; nothing here changes it later in the battle.
  CellarProtectState(Sprite* picture, float amount)
      : MyBattleState(BuildingStateId::kWorking, picture), amount_(amount) {}

  float getArg0() const override { return amount_; }

 private:
  float amount_;
};

// Divides as a float and converts last, so 30000 gives 3. Callers append the 万 sign themselves.
int inMyriads(float amount) { return toWhole(amount / kMyriad); }

// 9999 is printed in full as "9999", while 10000 becomes "1万". The comparison is strict, so the
// threshold itself already takes the short form.
std::string shorten(float amount) {
  return amount < kMyriad ? strf("%d", toWhole(amount)) : strf("%d万", inMyriads(amount));
}

// Leaves the gain out at the top level, where there is no next level, and on an info page once the
// amount reaches ten thousand. Otherwise it prints both: 8000 with a gain of 2000 reads
// "8000+2000".
std::string describeMost(const KindPage& page, float most, float gain) {
  if (page.level >= page.maxLevel || (page.type == KindPage::Type::Info && most >= kMyriad)) {
    return strf("最大保护容量:%d万油钢", inMyriads(most));
  }
  return strf("最大保护容量:%s+%s油钢", shorten(most), shorten(gain));
}

void addFigures(KindPage& page) {
  const int playerLevel = MyGameInfo::getInstance()->getLevel();
  const int mills = Vault::countMills(Producers::weightedCount(ResourceType::kIron, MyUtil::getPlacedCount));
  // This call passes no mill count, and its result is shown as the most the vault can protect. The
  // line further down passes the real count and shows what is protected now.
  const float most = Vault::protection(page.row, page.level, playerLevel);
  // The gain is the difference between two full calculations. At the top level it still asks for
  // one level more, but describeMost then ignores the result.
  const float gain = Vault::protection(page.row, page.level + 1, playerLevel) - most;
  const auto perMill = [&](int level) {
    return MyUtil::updateLevelByRate(0, page.row.baseDamage, level, page.row.updateDamageRate);
  };

  page.startAt(134);
  page.addBar("cellarIcon.png", perMill, describeMost(page, most, gain));
  // The hint in brackets depends on the mill count alone: below kMostMills it tells the player to
  // build more mills, and from that number on it says that the maximum is reached.
  page.addLine(strf("当前保护容量:%s(%s)", shorten(Vault::protection(page.row, page.level, playerLevel, mills)),
                    mills < Vault::kMostMills ? "建设钢厂扩容" : "已达到最大值"),
               {255, 133, 80}, 24);
}

}  // namespace

// The shop preview copies kind.picture, so the picture has to be set before the shop is.
BuildingKind Cellar() {
  BuildingKind kind{.tag = BuildingTag::kVault,
                    .summaryHeight = 108,
                    .picture = {"cellar.png", {0.45, 0.47}},
                    .portrait = {"cellar.png", {0.45, 0.47}}};
  kind.shop = {.category = Economy, .card = {"cellar.png", {0.5, 0.63}, 0.8F}, .preview = kind.picture};
  kind.battle = {.alive = false, .scaffold = kScaffold3x3};
  // Set after the whole battle block is assigned, because that assignment would reset a hook
  // stored earlier. The record's arg0 is the amount that the state reports.
  kind.battle.createState = [](const KindSetup& setup) {
    return make<CellarProtectState>(setup.kind.picture.create(), setup.record.arg0);
  };
  // Widens the cost area by two tiles each way, so a footprint of 3 by 3 gives an area of 5 by 5.
  kind.battle.finish = [](MyBattleBuilding& building, const KindSetup&) {
    building.setCostArea({building.getFootprint().width + 2, building.getFootprint().height + 2});
  };
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　1939年9月1日，德国闪电战突袭进攻波兰，之后很短的时间\n"
      "内，战火燃遍欧洲，在此期间，瑞典，丹麦等国，为了躲避德军\n"
      "掠夺，纷纷将黄金转入地下，成功躲过德国的洗劫，之后很长一\n"
      "段时间内，这一方法在世界范围内广为流传。";
  kind.pages.upgradeText =
      "　　地下金库会在被攻击的时候保护资源免受掠\n"
      "夺，每一个炼钢厂增加一定数值的保护金额，但\n"
      "最多只能支持30个炼钢厂。地下金库将资源保存\n"
      "在地下,即使是核弹攻击也无法摧毁。";
  return kind;
}

}  // namespace kinds

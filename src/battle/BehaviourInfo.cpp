/*
 * Turns a behaviour's definition into two parts of a card: a table of stat bars, and a column of
 * skill texts. getDescLayer gathers the bars in Rows, choosing them by the kind of behaviour;
 * getSkillLayer gathers Skill entries, which stack lays out from the bottom up. The compact form
 * keeps what changes with level: it drops stats without growth, and of the skills it shows just a
 * curved attack that has a level to unlock at.
 */
#include "battle/BehaviourInfo.h"

#include "battle/UnitCardInfo.h"
#include "data/rules/UnitDefinition.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "net/wire/Decimal.h"

namespace UnitCardInfo {
namespace {

using Kind = BehaviourDefinition::Kind;

constexpr float kTitleWidth = 535;

struct Skill {
  std::string title;
  std::string text;
  Color color = kTextColor;
};

// A whole of 0 gives an empty bar instead of a division by zero. addLandingError meets this case
// when the error doesn't shrink by the top level.
float ratio(float part, float whole) { return whole != 0 ? part / whole : 0; }

// The rows of one behaviour at one level, from the lowest up.
struct Rows {
  int level;
  int maxLevel;
  bool compact;
  std::vector<Stat> stats;

  // The bar shows the value as a share of the one at the top level: 3 now and 4 at the top fill
  // 0.75 of it.
  void add(const StepGrowth& growth, const char* icon, std::string text) {
    if (compact && growth.step == 0) return;
    stats.push_back({icon, std::move(text), ratio(growth.at(level), growth.at(maxLevel))});
  }

  // The text shows ten times the speed, so 1.5 reads as 15, while the bar compares the plain
  // values.
  void addSpeed(const StepGrowth& speed) {
    add(speed, "speedIcon.png", strf("移动速度:%d", Decimal::truncate(speed.at(level) * 10)));
  }

  // A smaller error is better, so the bar shows how much of the possible reduction is reached.
  // With 5 at base, 4 now and 3 at the top level, it is (5 - 4) / (5 - 3) = 0.5.
  void addLandingError(const StepGrowth& error) {
    if (compact && error.step == 0) return;
    stats.push_back({"errorRadiusIcon.png", strf("误差半径:%d格", Decimal::truncate(error.at(level))),
                     ratio(error.base - error.at(level), error.base - error.at(maxLevel))});
  }

  // Damage grows by a rate and not by a step, so it can't go through `add`: the compact test looks
  // at the rate, and progressOf works out the bar.
  void addDamage(const RateGrowth& damage) {
    if (compact && damage.rate == 0) return;
    stats.push_back({"damageIcon.png", strf("攻击伤害:%d", Decimal::truncate(damage.at(level))),
                     progressOf(damage, level, maxLevel)});
  }
};

// An unlock level below 1 means that the curved attack is there from the start, so no level is
// named. With an unlock level of 5, level 4 is grey and level 5 counts as unlocked.
void addRadarSkills(const RadarDefinition& radar, int level, bool compact, std::vector<Skill>& skills) {
  const int unlockLevel = radar.curvedUnlockLevel;
  if (radar.kind == RadarDefinition::Kind::Curved && (!compact || unlockLevel >= 1)) {
    const bool locked = level < unlockLevel;
    std::string title = unlockLevel < 1 ? "曲线攻击" : strf("曲线攻击（%d级解锁）", unlockLevel);
    if (compact && !locked) title = "曲线攻击（已解锁）";
    skills.push_back({title, "单位可以越过路障直接攻击后排。", locked ? Color::Gray : kTextColor});
  }
  // The title says it all here; `stack` leaves no room for an empty text.
  if (!compact) skills.push_back({MyUtil::getTargerSkillDesc(radar.targetMask), ""});
}

std::optional<Skill> skillOfKind(const BehaviourDefinition& behaviour) {
  switch (behaviour.kind) {
    case Kind::MoveAndJumpToAttack:
      return Skill{"跳跃", strf("直接跳跃至目标，穿过部分中间建筑。最大跳跃距离为%d",
                                Decimal::truncate(behaviour.jumpDistance))};
    case Kind::MoveingAttack: return Skill{"移动攻击", "在攻击的同时也可以移动。"};
    case Kind::Dive: return Skill{"急降下俯冲", "对一定范围内进行直线轰炸。"};
    case Kind::Landing: return Skill{"降落", "此单位是从空中降落的，在落地之前只会受到防空攻击。"};
    default: return std::nullopt;
  }
}

// The first skill is the lowest.
Node* stack(const std::vector<Skill>& skills) {
  if (skills.empty()) return nullptr;
  Node* layer = Node::create();
  float top = 0;
  for (const Skill& skill : skills) {
    // The layout grows upwards, so the text has to be placed before its title to end up beneath
    // it.
    if (!skill.text.empty()) {
      layer->addAnchored(Label::create(skill.text, 20, skill.color), Anchor::Left, {0, top + 22});
      top += 35;
    }
    // A list of targets can take two lines.
    Label* title = Label::create(skill.title, 25, {kTitleWidth, 0}, Align::Left);
    title->setColor(skill.color);
    layer->addAnchored(title, Anchor::BottomLeft, {0, top + 7});
    // The title's height is measured after wrapping, so a second line pushes the next skill up
    // instead of overlapping it. A title 30 high with a text takes 35 + 30 + 15 = 80.
    top += title->getHeight() + 15;
  }
  layer->setContentSize({300, top});
  return layer;
}

}  // namespace

Node* getDescLayer(const BehaviourDefinition& behaviour, int level, int maxLevel, bool compact) {
  Rows rows{level, maxLevel, compact, {}};
  switch (behaviour.kind) {
    case Kind::Attack:
    // These two have no stats but the damage of their bullet, which is added after the switch.
    case Kind::MoveingAttack: break;
    case Kind::Dive:
      rows.addSpeed(behaviour.speed);
      rows.add(behaviour.bombLoad, "payloadIcon.png",
               strf("载弹量:%d", Decimal::truncate(behaviour.bombLoad.at(level))));
      break;
    case Kind::Landing: rows.addLandingError(behaviour.landingError); break;
    default:
      rows.addSpeed(behaviour.speed);
      if (const auto& radar = behaviour.radar) {
        rows.add(radar->range, "attackRangeIcon.png", strf("攻击范围:%.2f格", radar->range.at(level)));
      }
  }
  if (behaviour.bullet) rows.addDamage(behaviour.bullet->damage);
  return createStatRows(rows.stats);
}

// The order of the entries is the order on the card from below: explosive, then the kind's own
// skill, then the radar's.
Node* getSkillLayer(const BehaviourDefinition& behaviour, int level, int /*maxLevel*/, bool compact) {
  std::vector<Skill> skills;
  if (!compact) {
    if (const auto& bullet = behaviour.bullet) {
      skills.push_back({"高爆炸药", strf("攻击可以对目标周围 %.1f 格内造成全额伤害", bullet->splashRadius)});
    }
    if (auto skill = skillOfKind(behaviour)) skills.push_back(std::move(*skill));
  }
  const bool shoots = behaviour.kind == Kind::Attack || behaviour.kind == Kind::MoveingAttack;
  if (shoots && behaviour.radar) addRadarSkills(*behaviour.radar, level, compact, skills);
  return stack(skills);
}

}  // namespace UnitCardInfo

/*
 * Reads unit definitions with abbreviated keys from JSON and checks the defaults, the parts of
 * behaviours and which of several rival keys counts. Values that grow are stored as a base and a
 * step and asked for by level.
 */
#include "data/rules/UnitReader.h"

#include <gtest/gtest.h>

using Kind = BehaviourDefinition::Kind;

TEST(UnitReader, AbsentKeysKeepTheirDefaults) {
  const UnitDefinition unit = MyJsonUtil::parseUnitDefinition(JsonDocument(R"({"cid":11,"oc":2.9,"bc":3})"));
  EXPECT_EQ(unit.hitByMask, TargetKind::kAny);
  EXPECT_EQ(unit.getLife(1), 1);
  // The 2.9 and the 3 give 5: the fraction is dropped.
  EXPECT_EQ(unit.oilCost.at(1), 5);
  EXPECT_EQ(unit.getMaxLevel(), 5);
  EXPECT_EQ(unit.getDamage(1), 0);
  EXPECT_FALSE(unit.moveAnimation);
}

TEST(UnitReader, ReadsBehavioursInOrderWithTheirParts) {
  // The results follow the order of the text, and "fly" leaves no entry.
  const UnitDefinition unit = MyJsonUtil::parseUnitDefinition(JsonDocument(R"({"stateArray":{
      "mja":{"bs":2,"h":40,"sd":{"frameName":"shadow.png"},"rd":{"other":{},"srd":{}},"bt":{"abi":{"od":99}}},
      "fly":{},
      "ma":{"rd":{"crd":{"br":3,"urc":0.5,"ul":4}},"bt":{"aba":{"od":10,"bd":2,"udr":1,"sf":"shell.png"}},
            "ms":{"fxmta":{"bs":1.5,"afxru":[{"as":"dust","a":300}]}}},
      "lt":{"udt":-0.1}}})"));
  ASSERT_EQ(unit.behaviours.size(), 3U);

  const BehaviourDefinition& jump = unit.behaviours[0];
  EXPECT_EQ(jump.kind, Kind::MoveAndJumpToAttack);
  EXPECT_EQ(jump.shadowScript, R"({"frameName":"shadow.png"})");
  // The radar and bullet here are of forms that this behaviour does not read, so both stay empty
  // instead of holding defaults.
  EXPECT_FALSE(jump.radar);
  EXPECT_FALSE(jump.bullet);

  const BehaviourDefinition& attack = unit.behaviours[1];
  // Level 3 is two steps above the base: 3 + 2 * 0.5 = 4.
  EXPECT_EQ(attack.radar.value().range.at(3), 4);
  EXPECT_EQ(attack.radar->targetMask & TargetKind::kWall, 0);
  EXPECT_EQ(attack.bullet.value().frameName, "shell.png");
  ASSERT_TRUE(attack.walk);
  // The opacity of 300 is cut to 255, the most a byte holds.
  EXPECT_EQ(attack.walk->walkEffects[4].at(0).opacity, 255);
  EXPECT_EQ(unit.getDamage(2), 14);

  // The text gives a step but no base, so level 2 is the default 1.5 less 0.1.
  EXPECT_FLOAT_EQ(unit.behaviours[2].descentTime.at(2), 1.4F);
}

TEST(UnitReader, TheLastKnownPlayerAndButtonWin) {
  const UnitDefinition unit = MyJsonUtil::parseUnitDefinition(JsonDocument(R"({
      "fp":{"sp":{"sfn":"old","id":false},"fxp":{"as":"tankFire","fxl":[{"as":"flash","sfc":2}]},"new":{}},
      "db":{"shd":{},"sd":{"br":6}}})"));
  EXPECT_EQ(unit.fireAnimation.value().framePrefix, "tankFire");
  // The later "fxp" replaces "sp" as a whole, so its "id" of false does not carry over. The
  // unknown "new" after it does not count.
  EXPECT_TRUE(unit.fireAnimation->directional);
  EXPECT_EQ(unit.fireAnimation->effects[7].at(0).startFrame, 2);
  EXPECT_EQ(unit.deployButton.kind, DeployButtonDefinition::Kind::Slide);
  EXPECT_EQ(unit.deployButton.slideRange.base, 6);
}

TEST(UnitTexts, NameTheKindsInATargetMask) {
  EXPECT_EQ(MyUtil::getTargerSkillDesc(TargetKind::kAnyButWalls), "主要目标：任意目标");
  // 0x86 has three bits set, 0x80, 0x04 and 0x02, and three kinds are named, each with a space
  // behind it.
  EXPECT_EQ(MyUtil::getTargerSkillDesc(0x86), "主要目标：资源建筑 路障 四联防空炮 ");
}

// The barracks, where troops are trained and quartered.

#include <cmath>

#include "base/CampTraningState.h"
#include "base/KindPage.h"
#include "base/kinds/Kinds.h"
#include "data/MyGameInfo.h"

namespace {

void addFigures(KindPage& page) {
  const int vip = MyGameInfo::getInstance()->getVipLevel();
  // Base per level plus a VIP bonus, with the fraction cut off. A base of 20 at level 3 gives 60,
  // and VIP 4 with a rate of 0.5 adds 4 * 5 * 0.5 = 10, in all 70. The bonus doesn't depend on the
  // building's level, and VIP 0 adds nothing.
  const auto capacity = [&row = page.row, vip](int level) {
    return std::trunc(row.baseDamage * static_cast<float>(level) +
                      static_cast<float>(vip * (vip + 1)) * row.updateDamageRate);
  };
  page.startAt(134);
  page.addLife();
  page.addFigure("campCapacityIcon.png", capacity, "容量大小:%d", "容量大小:%d+%d");
}

}  // namespace

BuildingKind kinds::BingYing() {
  constexpr Look kPicture{"by7.png", {0.5, 0.45}};
  BuildingKind kind{.tag = BuildingTag::kBarracks, .summaryHeight = 108, .picture = kPicture, .portrait = kPicture};
  kind.home.buttons = {BuildingInput::kConscription, BuildingInput::kInfo, BuildingInput::kUpgrade};
  kind.home.createState = [](const KindSetup& setup) {
    return CampTraningState::create(BuildingStateId::kWorking, setup.kind.picture.create());
  };
  // Sets just this one field, so the rest of the battle part keeps its defaults.
  kind.battle.scaffold = kScaffold4x4;
  kind.shop = {.category = Military, .card = {"by7.png", {0.55, 0.63}, 0.8F}, .preview = kPicture};
  kind.pages.figures = addFigures;
  kind.pages.introduction =
      "简介：\n　　军营『英文：Military camp』是军事设置安放及军人、军队\n"
      "驻扎之地，地点通常在军事要塞。为确保军事机密，军营透明度\n"
      "甚低，即使是开放日，依然是局部公开，作社区公共关系的目的\n"
      "。军营入口有守卫作站岗，或者铁闸等24小时封闭，闲人免进，\n"
      "为防特务及军事情报暴露。";
  kind.pages.upgradeText =
      "        升级兵营来增加空间，让更多的部队安顿下\n"
      "来。兵营可以增加部队的驻扎上限。不断训练部\n"
      "队，打造二战无敌部队。";
  return kind;
}

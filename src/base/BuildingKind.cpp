/*
 * Keeps the one table of building kinds and answers questions about a kind from what it sets
 * itself and from its catalogue row. A lookup goes from a tag through find() to the kind, and each
 * getter fetches the row afresh, so a replaced catalogue takes effect at the next call. The
 * BuildingInfo objects live apart from the table, in a singleton keyed by tag, and are filled from
 * the row on demand. Placed buildings are counted in them, and a producer's placing limit is
 * worked out from those counts.
 */
#include "base/BuildingKind.h"

#include <algorithm>
#include <map>

#include "base/BuildingInfo.h"
#include "base/kinds/Kinds.h"
#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "data/rules/ProducerTable.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Sprite.h"

namespace {

struct BuildingInfos {
  std::map<int, Ref<BuildingInfo>> byTag;
};

// The card limit and the placing limit follow the same rules and differ only in the function that
// answers for producers, so the caller passes that one in. Limit::None ends in 0, which callers
// read as any number.
int getLimit(const BuildingKind& kind, BuildingKind::Limit rule, int (*producerLimit)(int tag)) {
  const int limitCount = kind.getServerBuilding().limitCount;
  switch (rule) {
    case BuildingKind::Limit::Catalogue: return limitCount;
    case BuildingKind::Limit::Producer: return producerLimit(kind.tag);
    case BuildingKind::Limit::Premium:
      return MyUtil::getBuildingCountLimitByVipLevle(kind.tag, MyGameInfo::getInstance()->getVipLevel(), limitCount);
    case BuildingKind::Limit::None: break;
  }
  return 0;
}

}  // namespace

Sprite* Look::create() const {
  if (!frame) return nullptr;
  Sprite* sprite = Sprite::create(frame);
  sprite->setAnchorPoint(anchor);
  sprite->setScale(scale);
  if (underlay) sprite->add(Sprite::create(underlay), sprite->getContentSize().center(), -1);
  return sprite;
}

const std::vector<BuildingKind>& BuildingKind::all() {
  using namespace kinds;
  // Built at the first call and never changed afterwards, so the pointers that find() returns into
  // it stay valid.
  static const std::vector<BuildingKind> kAll = {
      YouTian(),
      KuangChang(),
      BingYing(),
      DiaoBao(),
      GoldDiaoBao(),
      Wall(),
      DaPao(),
      SuperYouTian(),
      SuperKuangChang(),
      LianLuoZhongXin(),
      Cellar(),
      GarbageCenter(),
      M6Mines(),
      Jammer(),
      FreezeTower(),
      M45Quadmount(),
      Ammunition(),
      Aggrandizement(),
      // Not for sale.
      ZhiHuiSuoHideMode(),
      DamagedLianLuoZhongXin(),
      CombineWall(BuildingTag::kCombinedWall5x1),
      CombineWall(BuildingTag::kCombinedWall1x5),
      Ghost(),
      Ornament(BuildingTag::kPineTree),
      Ornament(BuildingTag::kSmallStone),
      Ornament(BuildingTag::kMediumStone),
      Ornament(BuildingTag::kLargeStone),
  };
  return kAll;
}

const BuildingKind* BuildingKind::find(int tag) {
  // Scenery that we have no picture of passes for the nearest that we have.
  if (BuildingTag::isScenery(tag)) {
    // This relies on the order of the scenery tags: those below kSmallStone all become the pine
    // tree, and those above kLargeStone become the large stone.
    tag = tag < BuildingTag::kSmallStone ? BuildingTag::kPineTree : std::min(tag, BuildingTag::kLargeStone);
  }
  const auto found = std::ranges::find(all(), tag, &BuildingKind::tag);
  return found == all().end() ? nullptr : &*found;
}

const ServerBuilding& BuildingKind::getServerBuilding() const {
  static const ServerBuilding kBlank;
  const ServerBuilding* row = MyUtil::getServerBuilding(rowTag != 0 ? rowTag : tag);
  return row ? *row : kBlank;
}

BuildingInfo* BuildingKind::getBuildingInfo() const {
  // Kinds that share an infoTag end up with the same object, stored under the tag of the kind they
  // point to. infoTag has to be the tag of a listed kind.
  if (infoTag != 0 && infoTag != tag) return find(infoTag)->getBuildingInfo();

  Ref<BuildingInfo>& info = singleton<BuildingInfos>()->byTag[tag];
  if (!info) info = makeRef<BuildingInfo>();
  // It stays open until the catalogue has had a row for it.
  if (info->name.empty()) {
    // Only the ServerBuilding part is assigned, in place, so a pointer handed out before the
    // catalogue arrived sees the row too. Once the name is filled, later calls leave the object as
    // it is.
    static_cast<ServerBuilding&>(*info) = getServerBuilding();
    info->summaryHeight = summaryHeight;
  }
  return info;
}

Size BuildingKind::getFootprint() const {
  const ServerBuilding& row = getServerBuilding();
  // The kind's footprint replaces the row's as a whole: a kind that sets one side does not get the
  // other from the row.
  return footprint != Size{} ? footprint : Size{row.width, row.height};
}

float BuildingKind::getLife(int level) const {
  const ServerBuilding& row = getServerBuilding();
  if (life) return life(row, level);
  return MyUtil::updateLevelByRate(0, static_cast<float>(row.baseHealth), level, row.updateHealthRate);
}

int BuildingKind::getCardLimit() const {
  return getLimit(*this, shop.cardLimit, MyUtil::getResourceFactoryTotalLimitCount);
}

int BuildingKind::getPlacingLimit() const {
  return getLimit(*this, shop.placingLimit, MyUtil::getResourceFactoryCount);
}

namespace MyUtil {

BuildingInfo* getBuildingInfoByTag(int tag) {
  const BuildingKind* kind = BuildingKind::find(tag);
  return kind ? kind->getBuildingInfo() : nullptr;
}

int getPlacedCount(int tag) {
  // Kinds that share a BuildingInfo are counted together, since the count is kept there.
  const BuildingInfo* info = getBuildingInfoByTag(tag);
  return info ? info->getCount() : 0;
}

int getResourceFactoryCount(int tag) {
  int others = 0;
  for (const Producer& other : kProducers) {
    // The tag itself is left out, and just the others under the same limit are added up: with two
    // of the partner placed and three of its own, others is 2.
    if (other.tag != tag && Producers::shareLimit(tag, other.tag)) others += getPlacedCount(other.tag);
  }
  return getResourceFactoryCount(tag, others);
}

}  // namespace MyUtil

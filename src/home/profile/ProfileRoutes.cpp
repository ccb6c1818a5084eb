#include "base/CollectState.h"
#include "base/MyBuilding.h"
#include "base/MyMap.h"
#include "data/replies/SocialReplies.h"
#include "data/rules/BuildingRules.h"
#include "data/rules/Codes.h"
#include "home/OfficerProfile.h"
#include "home/ReplyRoutes.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace OfficerProfile {
namespace {

// What the server leaves to the map: how many buildings there are of each kind, and how much the producers can store.
void addBaseFigures(PersonalBeanQRN& profile, const MyMap& map) {
  std::vector<int> tags;
  for (const MyBuilding* building : map.getBuildings()) {
    tags.push_back(building->getTag());
    const auto* producer = as<CollectState>(building->getCurrentState());
    if (!producer) continue;
    int& total = producer->getResourceType() == ResourceType::kOil ? profile.oilProduction : profile.ironProduction;
    total += static_cast<int>(producer->getMaxCapacity());
  }
  profile.buildingCounts = MyUtil::getAllBuildingCount(tags);
}

void toInformationCallBack(StartScene* scene, const TQMessage& reply) {
  PersonalBeanQRN profile = MyJsonUtil::parseInfoBean(reply.detail);
  addBaseFigures(profile, *scene->getMap());
  scene->removeWaitMenu();
  scene->cancelAllDialog();
  scene->addChild(getPersonal(scene, profile), 2, HomeTag::kBottomPanel);
}

}  // namespace

void toInformationCallBackWait(StartScene* scene) {
  scene->showWait("正在加载军官档案");
  MyHttpConnection::getInstance()->sendGetUserInfo();
}

void addRoutes(ReplyRoutes& routes) {
  routes.onSuccess(MessageType::UserReply, "getUserInfo", toInformationCallBack);
  routes.onFailure(MessageType::UserReply, "getUserInfo", endWaitWithTip);
}

}  // namespace OfficerProfile

/*
 * Asks the server for the profile and opens the panel from the reply. toInformationCallBackWait
 * shows the wait and sends the request; addRoutes leads success to toInformationCallBack and
 * failure to endWaitWithTip. On success the production and building figures are worked out from
 * the local map before the panel is built.
 */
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

// How much the producers of a resource can store.
int getReourceProduction(const MyMap& map, int resourceType) {
  int total = 0;
  for (const MyBuilding* building : map.getBuildings()) {
    // Buildings whose current state is not a CollectState give null here and add nothing to the
    // total.
    const auto* producer = as<CollectState>(building->getCurrentState());
    // Each capacity is cut to an integer before it is added, so the total is a sum of whole
    // numbers.
    if (producer && producer->getResourceType() == resourceType) total += static_cast<int>(producer->getMaxCapacity());
  }
  return total;
}

// What the server leaves to the map.
void addBaseFigures(PersonalBeanQRN& profile, const MyMap& map) {
  profile.oilProduction = getReourceProduction(map, ResourceType::kOil);
  profile.ironProduction = getReourceProduction(map, ResourceType::kIron);
  std::vector<int> tags;
  // A tag is listed once for each building, repeats included, because the counts are made from
  // them.
  for (const MyBuilding* building : map.getBuildings()) tags.push_back(building->getTag());
  profile.buildingCounts = MyUtil::getAllBuildingCount(tags);
}

void toInformationCallBack(StartScene* scene, const TQMessage& reply) {
  PersonalBeanQRN profile = MyJsonUtil::parseInfoBean(reply.detail);
  // Must precede getPersonal, which copies these figures into labels as it builds the panel.
  addBaseFigures(profile, *scene->getMap());
  scene->removeWaitMenu();
  scene->cancelAllDialog();
  // Its buttons lie where a building's may be, and come after them.
  scene->dismissBuildingAllTransition();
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

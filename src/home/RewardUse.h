#pragma once

#include "data/records/RewardBean.h"

class Node;

// What an item from the reward box can ask of the home scene, which implements it.
class RewardScene {
 public:
  virtual void toChangeName(int rewardId) = 0;
  virtual void toReadyNoLimitCallback(int buildingCode, int rewardId) = 0;
  virtual void addProtectShild(int seconds) = 0;

  // The premium tools.
  virtual void doYiJainShouKuang() = 0;
  virtual void doOneKeyUpdate() = 0;
  virtual void doChangeConversionResource() = 0;
  virtual void doBoostProduce() = 0;

  // Show what the player state now holds.
  virtual void refreshNameColor() = 0;
  virtual void refreshAvatar() = 0;
  virtual void refreshFalg() = 0;

  // Takes a reward off the open reward list; with its last one the list closes.
  virtual void removeRewardRow(int rewardId) = 0;

 protected:
  ~RewardScene() = default;
};

// True when the reward is used up and the server told; false when a dialog or a placement takes over. Dialogs go on
// `scene`. In any scene but a RewardScene, the items that would take over do nothing.
namespace RewardUse {

// Receives a resource, or uses an item.
bool toUseOrRecieveCallBack(const RewardBean& reward, Node* scene);
bool toUseCallBack(const RewardBean& item, Node* scene);

}  // namespace RewardUse

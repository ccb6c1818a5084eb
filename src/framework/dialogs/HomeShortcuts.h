#pragma once

// The places of the home scene to which a common dialog or a scripted button can send the player. The home scene
// implements it; in any other scene such a button does nothing.
class HomeShortcuts {
 public:
  virtual void toRankCallBack(int tab) = 0;
  virtual void toRecordCallBack() = 0;
  virtual void toBattleScene() = 0;
  virtual void toCreateCallBack() = 0;
  virtual void toArmyCallBackSimple() = 0;
  virtual void toShopCallBack() = 0;
  virtual void toDisplayCharge() = 0;

 protected:
  ~HomeShortcuts() = default;
};

// Those of the running scene, or null when it is not the home scene.
HomeShortcuts* homeShortcuts();

#pragma once

#include <span>
#include <string>

#include "battle/BattleHost.h"
#include "battle/Battlefield.h"
#include "engine/scene/MenuItem.h"
#include "shell/TQBaseScene.h"

class BattleCountdown;
class Menu;
class MyBattleMap;
struct BattleBase;

namespace BattleHud {
struct Commander;
}

// The course that every battle takes: scouting, the fight, and one result. A kind of battle builds its base, picks the
// controls that it wants and says how it ends; each step can be overridden.
class FightScene : public TQBaseScene, public BattleHost {
 public:
  FightScene();
  ~FightScene() override;

  MyBattleMap& getMap() const;
  BattlePhase getPhase() const override { return phase_; }
  // The headquarters has fallen.
  bool getVictory() const { return won_; }

  // The first troop, a broken shield or the end of scouting time. It does nothing once the fight has begun.
  virtual void toFight();
  // `victory` follows a second later, or after the gift if there is one.
  void toVictory() override;
  // Leaves, asks whether to give up, or gives up when asked twice.
  void toSurrender() override;
  // These two stop the battle and call onResult. The first result is final.
  void victory() { conclude(true); }
  void surrender() { conclude(false); }
  void cancelSurrender();

  // Leaves the result screen. The item is the button that was tapped, if any.
  virtual void toBuildSceneWait(MenuItem* item);
  virtual void toBuildScene();
  void toNext();

  // A deploy button has been picked.
  virtual void callback1(MyDeployButton* button);
  void onTroopDeployed(MyDeployButton& /*button*/) override { toFight(); }

  // The picture of a gift that springs from the fallen headquarters; empty for none.
  const std::string& getGiftIcon() const { return giftIcon_; }
  void setGiftIcon(std::string picture) { giftIcon_ = std::move(picture); }

  void doPause() override { toBuildScene(); }
  void doResume() override;

 protected:
  // Reports the result and shows it.
  virtual void onResult(bool won) = 0;
  // Takes the marks off the headquarters and starts the music.
  virtual void onFightBegun(MyBattleBuilding& headquarters);

  void buildBase(std::span<const BuildingBean> records, const Battlefield::Rules& rules);
  // The same for the base of a reply: the breaks left are taken first, and the base stands under its shield if it
  // has one.
  void buildBase(const BattleBase& base, std::span<const BuildingBean> records, const Battlefield::Rules& rules);
  // In its place, for a scene that shows the map in a way of its own.
  void setMap(MyBattleMap* map);
  // A minute to scout and then five to fight. Without it the battle has no time limit.
  void startCountdown();
  // An attack on the base of a reply, once it is built: the countdown, the scene's controls, and then the reply's gift
  // and the player's order of the cards, which the deploy bar has to have taken in first.
  void prepareAttack(const BattleBase& base, const Callback& addControls);

  // The layer for what lies over the map.
  Node& getHud() const { return *hud_; }
  // The two sides' cards, in the top corners.
  void addCommanders(const BattleHud::Commander& left, const BattleHud::Commander& right);
  // Back to the base; in the fight it becomes the surrender button.
  void addBackButton();
  // These go when the fight begins.
  MenuItem* addScoutingButton(std::string_view picture, Point position, MenuCallback onTap);
  void addNextButton();
  MenuItem* addNamesButton(Point position, bool withMines = false);
  // Only over a shielded base while the player has breaks left. It asks first; a break starts the fight.
  void addBreakShieldButton(const BattleBase& base);
  void addDeployHint(std::string_view text);

  void setPhase(BattlePhase phase) { phase_ = phase; }
  bool hasResult() const { return concluded_; }
  bool isLeaving() const { return leaving_; }
  // As reported: the breaks left, until a troop makes it 0 or a broken shield 1.
  int getBreakSheildCount() const { return breakSheildCount_; }
  void setBreakSheildCount(int count) { breakSheildCount_ = count; }
  // Gives the attacker all that the producers still standing hold.
  void emptyProducers();
  // Forgets the enemy's stock and switches to the SceneCode, once.
  void leave(int sceneCode);

 private:
  void countdown(int secondsLeft);
  void askToSurrender();
  void popGift();
  void conclude(bool won);

  Ref<MyBattleMap> map_;
  Ref<Node> hud_;
  Ref<Menu> topMenu_;
  Weak<SpriteMenuItem> backButton_;
  Weak<BattleCountdown> countdown_;
  Weak<Node> surrenderDialog_;
  std::vector<Weak<Node>> scoutingControls_;
  std::string giftIcon_;
  int breakSheildCount_ = 0;
  BattlePhase phase_ = BattlePhase::Scouting;
  bool won_ = false;
  bool concluded_ = false;
  bool leaving_ = false;
};

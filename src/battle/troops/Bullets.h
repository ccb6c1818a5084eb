#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "data/records/UnitBean.h"
#include "engine/core/LinePool.h"
#include "engine/scene/Sprite.h"

class MyBattleBuilding;
class MyBattleMap;
class MyUnit;

// The shots of the troops that a battle map draws at one z order. A shot waits unseen at its mark or flies to it,
// explodes, and hurts its target alone or every building within its splash radius.
//
// A battle holds thousands of shots, so each is a flat record of a pool rather than a node: it keeps time in the action
// pass of the frame, at the place where it joined when it was fired, as a node's actions would, and the layer draws the
// shots in the order in which they were fired, each as the quad that a sprite in its place would give.
class BulletLayer : public Node {
 public:
  static BulletLayer* create(MyBattleMap& map) { return make<BulletLayer>(map); }
  // Puts a shot of the definition's kind on the troop's map. Bombs have no target; the aim is in map points.
  static void fire(const BulletDefinition& definition, const MyUnit& troop, MyBattleBuilding* target, Point aim);

  explicit BulletLayer(MyBattleMap& map);
  BulletLayer(const BulletLayer&) = delete;
  BulletLayer& operator=(const BulletLayer&) = delete;
  ~BulletLayer() override;

  // The shots that are flying or exploding.
  int getBulletCount() const { return static_cast<int>(drawn_.size()) - spentCount_; }

  void visit(DrawList& list, const DrawState& inherited) override;
  void cleanup() override;
  void pauseSchedulerAndActions() override;
  void resumeSchedulerAndActions() override;

 private:
  // A picture as a shot of its kind draws it, worked out once: the part of the frame that shows, and where the shot's
  // place puts it.
  struct Look {
    Ref<SpriteFrame> frame;
    Texture* texture = nullptr;  // null when nothing of the frame shows
    Rect source;
    Rect target;
    Point corner;  // from the shot's place to the sprite's corner
  };

  // What the shots of one definition share: the pictures, found once.
  struct Kind {
    const BulletDefinition* definition;
    Ref<UnitBean> type;  // owns the definition
    // By the troop's facing; a kind that is not directional has the one picture in every place.
    std::array<Look, kDirectionCount> projectiles;
    std::vector<Look> explosion;
  };

  // What the action pass and the layer's draw read of a shot lies in its first line of memory, and a record takes
  // whole lines, so that each shot costs a frame one line: a large battle has thousands in the air.
  struct alignas(LinePool::kLine) Bullet final : ActionStepper {
    enum class Phase { Flying, Exploding, Spent };

    explicit Bullet(BulletLayer& owner) : layer(&owner) {}
    void stepActions(float dt) override;
    void fly(float dt);
    void strike();
    void attackTarget();
    void attackTargetAoe();
    void explode();
    void showExplosion(float dt);
    void spend();

    const Kind* kind = nullptr;
    const Look* shown = nullptr;
    Point from;
    Point mark;
    Point position;
    // The time of the flight, then of the explosion.
    float elapsed = 0;
    Phase phase = Phase::Flying;
    uint32_t nextFrame = 0;
    // Read only as it strikes, or as the layer takes it back.
    BulletLayer* layer;
    Ref<MyBattleBuilding> target;
    float damage = 0;
    ActionStepper::Pass::Slot slot{this};
  };

  const Kind& kindOf(const BulletDefinition& definition, const MyUnit& troop);
  Bullet& take();
  // Returns the spent shots to the pool, keeping the order of the rest.
  void sweep();

  MyBattleMap& map_;
  std::deque<Kind> kinds_;
  // Every record that the layer has made; those in the pool are spent.
  std::deque<Bullet, LineAllocator<Bullet>> records_;
  std::vector<Bullet*> pool_;
  // In the order of firing, with the spent ones that are not yet swept.
  std::vector<Bullet*> drawn_;
  int spentCount_ = 0;
  bool paused_ = true;
};

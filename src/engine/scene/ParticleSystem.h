#pragma once

#include <memory>

#include "engine/core/LinePool.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

struct ParticleRecipe;

// A stream of small pictures described by a property list (ParticleRecipe.h has its keys). Systems of one texture
// that follow each other are drawn as one batch without being asked.
class ParticleSystem : public Node {
 public:
  // What happens to the particles in flight when the system moves.
  enum class PositionType {
    Free,      // they stay where they are in the window
    Relative,  // they stay where they are in the parent
    Grouped,   // they move with it
  };

  // A missing file is reported and gives a system that is finished at once.
  static ParticleSystem* create(std::string_view file);
  explicit ParticleSystem(std::string_view file);
  ~ParticleSystem() override;

  // In place of the list's own texture. The rectangle is in points from the top-left corner.
  void setTexture(Texture* texture);
  void setTexture(Texture* texture, const Rect& rect);
  void setBlend(Blend blend);
  void setPositionType(PositionType type) { positionType_ = type; }
  // How long it emits; negative is for ever.
  void setDuration(float seconds);
  void setLife(float seconds);
  void setStartSize(float size);
  void setRemovedWhenFinished(bool removed) { removedWhenFinished_ = removed; }

  // Emits no more; the particles in flight live on.
  void stopEmitting() { emitting_ = false; }
  bool isFinished() const;
  int getParticleCount() const;

  std::string_view getPictureName() const override { return file_; }
  void onEnter() override;

 protected:
  void draw(DrawList& list, const DrawState& state) override;

 private:
  struct Particle;

  void advance(float dt);
  void emit();
  Point emitterPlace() const;
  // The recipe, made its own for a change.
  ParticleRecipe& ownRecipe();

  std::string file_;
  // The file's, which all its systems share: a battle has hundreds of fountains in the air, and each would otherwise
  // carry a copy of its own to be read every frame. A system that is changed has a copy in ownRecipe_.
  const ParticleRecipe* recipe_;
  std::unique_ptr<ParticleRecipe> ownRecipe_;
  std::vector<Particle, LineAllocator<Particle>> particles_;
  // Its own, so that effects do not disturb the game's random numbers.
  RandomStream random_;
  Ref<Texture> texture_;
  Rect textureRect_;
  PositionType positionType_ = PositionType::Free;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool removedWhenFinished_ = false;
};

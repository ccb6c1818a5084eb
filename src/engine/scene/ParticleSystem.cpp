/*
 * Moves, retires, spawns and draws particles. `advance`, scheduled by `onEnter`, ages the ones in
 * flight, drops those that are spent, and then pays out births through `emit`, which fixes a
 * particle's random values once. `draw` changes nothing: it works out size, spin and colour from
 * the age. All of them read through `recipe_`, which points at the shared recipe until a setter
 * gives the system its own.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleRecipe.h"

namespace {

// A type of its own, so that `singleton` keeps one stream just for seeding the systems.
struct ParticleSeeds : RandomStream {};

// A value at a particle's birth and at its death.
struct Span {
  float at(float age) const { return from + (to - from) * age; }
  float from;
  float to;
};

}  // namespace

// What is picked at birth stays with the particle, so a later `setLife` or `setStartSize` touches
// only new ones. Gravity and blend are read from the recipe each time, and so apply to those in
// flight too.
struct ParticleSystem::Particle {
  Point bornAt;  // the emitter's place then
  Point offset;
  Point velocity;
  float radialAcceleration;
  float tangentialAcceleration;
  float life;
  float lived;
  Span size;
  Span spin;
  std::array<Span, 4> color;
};

ParticleSystem* ParticleSystem::create(std::string_view file) { return make<ParticleSystem>(file); }

ParticleSystem::ParticleSystem(std::string_view file)
    : file_(file), recipe_(&ParticleRecipe::load(file)), random_(singleton<ParticleSeeds>()->next()) {
  if (!recipe_->texture.empty()) setTexture(TextureCache::getInstance()->load(recipe_->texture));
}

// Defined here because the header only declares `Particle` and `ParticleRecipe`, and destroying
// their owners needs the full types.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setTexture(Texture* texture) {
  if (texture) setTexture(texture, {{}, texture->getSize()});
}

void ParticleSystem::setTexture(Texture* texture, const Rect& rect) {
  if (!texture) return;
  texture_ = texture;
  textureRect_ = rect;
}

// Copies the shared recipe on the first change only and redirects `recipe_`, so that other systems
// of the same file keep their values.
ParticleRecipe& ParticleSystem::ownRecipe() {
  if (!ownRecipe_) {
    ownRecipe_ = std::make_unique<ParticleRecipe>(*recipe_);
    recipe_ = ownRecipe_.get();
  }
  return *ownRecipe_;
}

void ParticleSystem::setBlend(Blend blend) { ownRecipe().blend = blend; }
void ParticleSystem::setDuration(float seconds) { ownRecipe().duration = seconds; }
// Changes the mean alone; the variance and the emission rate stay as they were read.
void ParticleSystem::setLife(float seconds) { ownRecipe().life.mean = seconds; }
void ParticleSystem::setStartSize(float size) { ownRecipe().startSize.mean = size; }

bool ParticleSystem::isFinished() const { return !emitting_ && particles_.empty(); }

int ParticleSystem::getParticleCount() const { return static_cast<int>(particles_.size()); }

void ParticleSystem::onEnter() {
  Node::onEnter();
  schedule(&ParticleSystem::advance);
}

// Births and drawing must both use this, since `draw` subtracts one result from the other. Grouped
// gives the same point each time, so the difference is zero.
Point ParticleSystem::emitterPlace() const {
  if (positionType_ == PositionType::Grouped) return {};
  return positionType_ == PositionType::Free ? toWorld({}) : getPosition();
}

void ParticleSystem::advance(float dt) {
  const ParticleRecipe& recipe = *recipe_;
  for (Particle& particle : particles_) {
    const Point outward = particle.offset.normalized();
    // The tangential part is the outward direction turned a quarter anticlockwise: (1, 0) becomes
    // (0, 1).
    const Point acceleration = recipe.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity += acceleration * dt;
    particle.offset += particle.velocity * dt;
    particle.lived += dt;
  }
  // Comes before the births, so that spent particles make room under `maxParticles`, and `draw`
  // meets no age of 1 or more.
  std::erase_if(particles_, [](const Particle& particle) { return particle.lived >= particle.life; });

  if (emitting_) {
    // The fraction left over waits for the next step: at 10 a second and steps of 0.25 s, 2.5 are
    // owed, two are paid, and the next step pays three.
    for (owed_ += recipe.emissionRate * dt; owed_ >= 1; --owed_) {
      // A birth that finds no room is still paid off, so no burst follows when room appears.
      if (getParticleCount() < recipe.maxParticles) emit();
    }
    elapsed_ += dt;
    // Tested after the births, so even a duration of 0 emits what its first step owes.
    emitting_ = recipe.duration < 0 || elapsed_ < recipe.duration;
  }
  // Stays last, as leaving the parent may destroy this system.
  if (removedWhenFinished_ && isFinished()) removeFromParent();
}

void ParticleSystem::emit() {
  const ParticleRecipe& recipe = *recipe_;
  const auto pick = [this](ParticleRecipe::Spread spread) {
    return spread.mean + spread.variance * (2 * random_.unit() - 1);
  };
  // Both ends are clamped, so every colour between them fits a byte in `draw`.
  const auto channel = [&](size_t i) {
    return Span{std::clamp(pick(recipe.startColor[i]), 0.F, 1.F), std::clamp(pick(recipe.endColor[i]), 0.F, 1.F)};
  };
  const float direction = toRadians(pick(recipe.direction));
  const float size = std::max(pick(recipe.startSize), 0.F);

  // The least life of 0.01 keeps `draw` from dividing by zero. A negative mean end size reuses the
  // picked start size, so the particle does not change size.
  particles_.push_back({
      .bornAt = emitterPlace(),
      .offset = {pick({0, recipe.placeVariance.x}), pick({0, recipe.placeVariance.y})},
      .velocity = Point{std::cos(direction), std::sin(direction)} * pick(recipe.speed),
      .radialAcceleration = pick(recipe.radialAcceleration),
      .tangentialAcceleration = pick(recipe.tangentialAcceleration),
      .life = std::max(pick(recipe.life), 0.01F),
      .lived = 0,
      .size = {size, recipe.endSize.mean < 0 ? size : std::max(pick(recipe.endSize), 0.F)},
      .spin = {pick(recipe.startSpin), pick(recipe.endSpin)},
      .color = {channel(0), channel(1), channel(2), channel(3)},
  });
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
  if (!texture_ || particles_.empty()) return;

  // From the space in which births were noted to the system's own.
  Transform toOwn = (positionType_ == PositionType::Free ? state.transform : getTransformToParent()).inverse();
  // Only differences between places are turned into the system's space, so the shift must go.
  toOwn.tx = toOwn.ty = 0;
  const Point emitter = emitterPlace();

  for (const Particle& particle : particles_) {
    const float age = particle.lived / particle.life;
    const auto byte = [&](size_t channel, uint8_t scale) {
      return static_cast<uint8_t>(particle.color[channel].at(age) * static_cast<float>(scale));
    };
    // If the emitter has moved 30 to the right since the birth, the difference is -30, which
    // leaves the particle where it was.
    const Point place = particle.offset + toOwn.apply(particle.bornAt - emitter);
    const float size = particle.size.at(age);
    const float spin = toRadians(particle.spin.at(age));
    const float cos = spin == 0 ? size : size * std::cos(spin);
    const float sin = spin == 0 ? 0 : size * std::sin(spin);
    const Color color{byte(0, state.color.r), byte(1, state.color.g), byte(2, state.color.b)};
    // The unit square is scaled by `size` both ways, so a particle is square whatever the shape of
    // its texture rectangle.
    list.addPicture(texture_, textureRect_, {-0.5, -0.5, 1, 1},
                    state.transform * Transform{cos, -sin, sin, cos, place.x, place.y},
                    {color, byte(3, state.opacity), recipe_->blend});
  }
}

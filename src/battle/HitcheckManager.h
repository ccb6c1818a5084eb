#pragma once

#include "engine/core/Singleton.h"

// The hooks for collisions between the parts of combatants. Nothing has parts at present, so nothing ever collides.

class PartInterface;

class IbePart {
 public:
  virtual PartInterface* getPart() { return nullptr; }
  virtual void hit(PartInterface* /*other*/) {}

 protected:
  ~IbePart() = default;
};

class HitcheckManager {
 public:
  static HitcheckManager* getInstance() { return singleton<HitcheckManager>(); }
  bool hitCheck(const PartInterface* /*one*/, const PartInterface* /*other*/) const { return false; }
};

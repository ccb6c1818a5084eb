/*
 * A layer that keeps one pending Conversion; its methods change the direction, share and rate of
 * that choice, and Refs hold the icons and labels for its display.
 */
#pragma once

#include "data/rules/Conversion.h"
#include "engine/scene/Layer.h"

class AtlasLabel;
class Sprite;
class StartScene;

// Turns a share of the oil into steel, or of the steel into oil.
class ConversionDialog : public Layer {
 public:
  explicit ConversionDialog(StartScene* scene);
  // Defined out of line, as Sprite and AtlasLabel are only forward-declared here.
  ~ConversionDialog() override;

 private:
  void addDirections();
  void addAmounts();
  void addPayments();

  void changeConversionType(int source);
  void changeConversionResource(float share);
  void changeConversionRate(bool paid);
  void refreshConversionUI();
  void sureConversionResource();
  float getStock() const;

  StartScene* scene_;
  Conversion choice_;
  Ref<Sprite> oilIcon_;
  Ref<Sprite> steelIcon_;
  Ref<AtlasLabel> taken_;
  Ref<AtlasLabel> received_;
  Ref<AtlasLabel> price_;
};

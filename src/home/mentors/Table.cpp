/*
 * Builds the empty frame that both panels fill: the title, the rules and the column captions
 * between them. The heights are fixed whatever the size, so callers must put their top line above
 * 185 and keep their list below 135.
 */
#include "home/mentors/Table.h"

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "framework/widgets/TouchPriority.h"
#include "home/social/Pieces.h"

using Social::fromCenter;

Layer* Mentors::createTable(Size size, std::string_view title,
                            std::initializer_list<std::pair<const char*, int>> columns) {
  constexpr Color kBronze{120, 97, 58};
  Layer* panel = Layer::create();
  Social::addTitledFrame(*panel, size, title, TouchPriority::Panel, {0, -10});
  Social::addRule(*panel, fromCenter({0, 185}), {720, 2}, kBronze);
  Social::addRule(*panel, fromCenter({0, 180}), {720, 5}, kBronze);
  Social::addRule(*panel, fromCenter({0, 135}), {720, 1}, Social::kGold);
  for (const auto& [caption, x] : columns) panel->add(Label::create(caption, 18, Social::kGold), fromCenter({x, 155}));
  return panel;
}

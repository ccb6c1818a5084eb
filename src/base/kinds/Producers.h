#pragma once

#include "base/BuildingKind.h"

struct Producer;

// The pieces of a producer's kind. What a producer makes, its grade, its weight and the limit that it shares are its
// row in data/rules/ProducerTable.h; these turn that row into the kind's home and battle forms, its card and its pages.
namespace kinds {

// The kind of the tag's producer: it fills a store every second at home, is robbed in battle, stands among the
// economy's cards, shares its resource's build limit, and introduces itself as its resource does. `picture` stands on
// the maps and on its card; `upgradeText` is the upgrade page's. An ordinary producer's card is never locked.
BuildingKind createProducer(int tag, Look picture, const char* upgradeText);

// The parts of createProducer, for a producer that differs in one of them.
BuildingKind::Home createProducerHome(const Producer& producer);
BuildingKind::Battle createProducerBattle(const Producer& producer);
// Durability, store and output by the hour.
void addProducerFigures(KindPage& page, const Producer& producer);

}  // namespace kinds

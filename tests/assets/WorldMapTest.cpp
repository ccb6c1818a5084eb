#include <gtest/gtest.h>

#include "engine/scene/TileMap.h"

// A tile without a cost would be ground on which no troop may land.
TEST(WorldMap, EveryTileOfTheBakedMapIsOpenGround) {
  const TileMap* map = TileMap::create("map/ditu002.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getContentSize().width, 3600);
  EXPECT_EQ(map->getContentSize().height, 2400);
  const TileMap::TileLayer* layer = map->findLayer("tiled");
  ASSERT_TRUE(layer);
  for (const int tile : layer->tiles) ASSERT_EQ(map->getTileProperty(tile, "cost"), 1) << "tile " << tile;
}

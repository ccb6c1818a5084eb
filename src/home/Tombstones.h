#pragma once

class MenuItem;
class StartScene;

// The side button that recycles all tombstones at once.
namespace Tombstones {

// The button, for the caller to add to the column.
MenuItem* displayMubeiInfo(StartScene* scene, int count);
// One tombstone has been recycled on the map.
void subMubei(StartScene* scene);

}  // namespace Tombstones

#pragma once

class Scene;
struct TQMessage;

// The alliance war: rooms of ten seats whose battle the server drives. It is complete, but no button leads to it.
namespace UnionWar {

// For the room of the alliance challenge that the player has come from.
Scene* createScene(int challengeRoomId);
// Whether the event was consumed. It does nothing in any other scene.
bool handleRoomEvent(const TQMessage& event);

}  // namespace UnionWar

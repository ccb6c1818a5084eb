#pragma once

class MyBaseTrigger;
class Node;
class Scene;

// The timed contest between alliances. The server owns its rules and fights its battles; the client shows them.
namespace UnionChallenge {

// Asks whether the challenge is on and, if so, puts its entry on the home scene.
void init(Node* home);
// At every change of scene.
void clean();
// For the home scene to keep registered.
MyBaseTrigger* createTrigger();
Scene* createScene();

}  // namespace UnionChallenge

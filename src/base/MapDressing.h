#pragma once

class Node;

// What the scenes put around a map.

// The countryside that fills the four corners outside the tiles.
void addSurroundings(Node* map);
// Clouds that cover the window and part within a second.
void addOpeningClouds(Node* scene);

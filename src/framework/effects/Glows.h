#pragma once

class Node;

// Two bursts of light, at these scales, that turn against each other behind something precious.
Node* createTurningGlows(float firstScale, float secondScale);

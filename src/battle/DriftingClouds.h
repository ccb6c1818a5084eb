#pragma once

class Node;

// Three clouds that drift leftwards over a picture of the front, for ever.
Node* createDriftingClouds();

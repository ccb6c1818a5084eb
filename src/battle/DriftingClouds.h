#pragma once

class Node;

enum class CloudCover { Light, Heavy };

// Three clouds that drift leftwards over a picture of the front, for ever.
Node* createDriftingClouds(CloudCover cover = CloudCover::Light);

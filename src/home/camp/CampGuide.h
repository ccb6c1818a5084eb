#pragma once

class Node;

// The arrows and captions with which a training quest walks the player through the camp.
namespace CampGuide {

inline constexpr int kRiflemanCard = 11;
// With so many queued, the guide moves on to the boost.
inline constexpr int kTroopsAsked = 5;

// Each is a node for the caller to add: the first to the card's tile, the others to a layer that fills the window.
Node* pointAtCard(int queued);
Node* pointAtBoost();
Node* pointAtConfirm();

}  // namespace CampGuide

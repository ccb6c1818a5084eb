#pragma once

#include <array>

class Node;

// The three stars that an attacker earns by razing a share of the base.
namespace DestructionStars {

// Of the base's whole area.
inline constexpr std::array kShares = {0.1, 0.175, 0.25};

// Flies the star of that index from the window's centre to its place on the scene's star panel.
void showStar(Node& scene, int star);
// Tells, two seconds later, how long that star shields the defender.
void showProtection(Node& scene, int star);

}  // namespace DestructionStars

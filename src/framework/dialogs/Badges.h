#pragma once

#include <string_view>

class Label;
class Node;
class Sprite;

// The small marks by which players and troop types are recognised on every screen.
namespace MyUtil {

Sprite* getRankSprite(float power);
// A troop type's portrait; an empty sprite for an unknown id.
Sprite* getBpByUnitCardId(int cardId);

// A name, golden for a paying player. Five premium points make the first premium level.
Label* getVipColorLabel(std::string_view text, float fontSize, int vipPoints);
void refershVipColorLabel(Node* label, int vipPoints);

// Turns an upgrade's countdown cyan once the rest of it can be skipped for free. Other nodes are left alone.
void setColorByTime(int secondsLeft, int freeSeconds, Node* label);

}  // namespace MyUtil

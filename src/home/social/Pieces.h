#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/MenuItem.h"

class Layer;
class Menu;
class Sprite;
class TQScrollView;

// What the panels about people (mail, mentors, the profile, rankings, records, the check-in) are put together from.
namespace Social {

inline constexpr Color kGold{255, 215, 0};
inline constexpr Color kKhaki{176, 157, 115};

// A place counted from the window's centre.
Point fromCenter(Point offset);

// Gives a window-sized layer a titled frame. The menu that comes back holds the close button and the frame's shield.
Menu* addTitledFrame(Node& panel, Size size, std::string_view title, int priority, Point offset = {});

// A list that opens at its top. Its content is at least as high as its window, whose origin counts from the centre.
TQScrollView* addList(Node& parent, int priority, Rect window, float contentHeight);
// Where a list lies when it shows its top.
Point topOf(const TQScrollView& list);

void addRule(Node& parent, Point center, Size size, Color color = kKhaki);
void addOnlineMark(Node& parent, Point place);
// The level icon at `place`, and the number to its right.
void addLevel(Node& parent, Point place, std::int64_t experience);
// The plain button at another size.
MenuItem* createPlainButton(std::string_view caption, Size size, MenuCallback onTap);

// A frame or a picture file that the server names; an unknown one draws nothing.
Sprite* createNamedPicture(std::string_view name);
// The mean of the two factors that would fit the picture's sides to the box.
float meanFit(const Node& picture, Size box);
// Marks a prize that unlocks something: a turning light behind `prize`, and a sign.
void addUnlockSign(Node& parent, Point prize, Point sign);

// From ten thousand on, in those units.
std::string shortAmount(std::int64_t amount);

}  // namespace Social

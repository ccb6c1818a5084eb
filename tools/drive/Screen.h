#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tools/drive/Script.h"

// What a player can see of the running scene.
namespace Screen {

struct Sighting {
  Weak<Node> node;
  Rect box;  // the part that is in view
  // The menu item or touchable widget that the node is, or lies in.
  Weak<Node> control;
};

// Of several matches the best is one that can be tapped, then the one that matches in full, then the frontmost.
// A place is always found.
std::optional<Sighting> find(const Target& target);
// The middle of each button in view. The buildings of a map count as a handful, however many there are.
std::vector<Point> controlPlaces();
// Whether a dialog's shield is holding a touch.
bool isShieldTouched();
// Lists the texts, pictures and named widgets, back to front; without `withMap`, only what does not lie on a map.
void dump(std::ostream& out, bool withMap = true);

enum class Fault { Window, Cut, Break, Frame, Overlap, OverDialog };
// What is wrong with the screen's layout as it stands, a line for each fault: texts that run out of the window or of
// their dialog's frame, that a view cuts or that lie on one another, and buttons or texts over a dialog in front of
// them. The screens' deliberate exceptions are listed beside the audit.
std::vector<std::string> auditLayout();
// The buttons that stand over the map, drawn in front of the target, that cover some of it: a line for each.
std::vector<std::string> buttonsOver(const Target& target);

}  // namespace Screen

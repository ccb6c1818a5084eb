#include "tools/drive/Screen.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Containers.h"

namespace Screen {
namespace {

struct Seen {
  Node* node;
  Rect box;
  Node* control;
};

Node* asControl(Node& node) {
  if (auto* item = as<MenuItem>(&node)) return item->isEnabled() && !item->isShield() ? item : nullptr;
  auto* widget = as<ui::Widget>(&node);
  return widget && widget->isTouchable() && widget->isEnabled() && !as<ui::ScrollView>(widget) ? widget : nullptr;
}

// Calls `see` for every visible node that reaches into the window, in drawing order.
template <class See>
void walk(Node& node, const Transform& toWindow, Rect clip, Node* control, See& see) {
  if (!node.isVisible()) return;
  const Transform transform = toWindow * node.getTransformToParent();
  if (const auto own = node.getClipRect()) clip = clip.intersection(*own);
  if (Node* own = asControl(node)) control = own;

  const auto& children = node.getChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->getZOrder() < 0; ++child) walk(**child, transform, clip, control, see);
  if (const Size size = node.getContentSize(); size.width > 0 && size.height > 0) {
    const Rect box = transform.apply(Rect({}, size)).intersection(clip);
    if (box.size.width > 0 && box.size.height > 0) see(Seen{&node, box, control});
  } else if (!node.getPictureName().empty()) {
    // A picture without a size of its own, as a particle system has, is seen at its place.
    if (const Point place = transform.apply(Point{}); clip.contains(place)) see(Seen{&node, {place, {}}, control});
  }
  for (; child != children.end(); ++child) walk(**child, transform, clip, control, see);
}

template <class See>
void walkScene(See see) {
  if (Scene* scene = runningScene()) walk(*scene, {}, {{}, winSize()}, nullptr, see);
}

// Where a text wraps is not the script's business.
std::string oneLine(std::string_view text) {
  std::string line(text);
  std::erase(line, '\n');
  return line;
}

std::string_view widgetName(Node* node) {
  const auto* widget = as<ui::Widget>(node);
  return widget ? std::string_view(widget->getName()) : std::string_view();
}

enum class Match { None, Part, Whole };

Match match(const Target& target, Node* node) {
  if (target.kind == Target::Kind::Widget) return widgetName(node) == target.name ? Match::Whole : Match::None;
  Match result = Match::None;
  if (target.kind == Target::Kind::Picture) {
    if (node->getPictureName() == target.name) result = Match::Whole;
  } else if (!node->getShownText().empty()) {
    const std::string shown = oneLine(node->getShownText());
    const std::string wanted = oneLine(target.name);
    if (shown.find(wanted) != std::string::npos) result = shown == wanted ? Match::Whole : Match::Part;
  }
  return result != Match::None && node->getDisplayedOpacity() > 0 ? result : Match::None;
}

std::string quoted(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) result += c == '\n' ? "\\n" : c == '"' ? "\\\"" : std::string(1, c);
  return result + '"';
}

}  // namespace

std::optional<Sighting> find(const Target& target) {
  if (target.kind == Target::Kind::Place) return Sighting{.box = {target.place, {}}};

  std::vector<Seen> matches;
  walkScene([&](const Seen& seen) {
    if (match(target, seen.node) != Match::None) matches.push_back(seen);
  });
  if (target.ordinal > 0) {
    std::ranges::stable_sort(matches, {}, [](const Seen& seen) {
      return std::pair(-std::lround(seen.box.center().y), seen.box.center().x);
    });
    if (std::ssize(matches) < target.ordinal) return std::nullopt;
    matches.resize(target.ordinal);
  } else {
    std::ranges::stable_sort(
        matches, {}, [&](const Seen& seen) { return std::pair(seen.control != nullptr, match(target, seen.node)); });
  }
  if (matches.empty()) return std::nullopt;
  return Sighting{matches.back().node, matches.back().box, matches.back().control};
}

std::vector<Point> controlPlaces() {
  constexpr size_t kMostOnMap = 8;
  std::vector<Point> places;
  std::vector<Point> onMap;
  walkScene([&](const Seen& seen) {
    if (seen.node == seen.control) (as<TileMap>(seen.node->getParent()) ? onMap : places).push_back(seen.box.center());
  });
  const size_t stride = onMap.size() / kMostOnMap + 1;
  for (size_t i = Director::getInstance()->getFrameCount() % stride; i < onMap.size(); i += stride) {
    places.push_back(onMap[i]);
  }
  return places;
}

bool isShieldTouched() {
  bool touched = false;
  // A shield need not be visible, so this is not a walk of what can be seen.
  const auto search = [&](const auto& self, Node& node) -> void {
    if (const auto* item = as<MenuItem>(&node)) touched = touched || (item->isShield() && item->isSelected());
    for (const Ref<Node>& child : node.getChildren()) self(self, *child);
  };
  if (Scene* scene = runningScene()) search(search, *scene);
  return touched;
}

void dump(std::ostream& out) {
  walkScene([&](const Seen& seen) {
    std::string names;
    if (seen.node->getDisplayedOpacity() > 0) {
      if (const auto text = seen.node->getShownText(); !text.empty()) names += ' ' + quoted(text);
      if (const auto picture = seen.node->getPictureName(); !picture.empty()) names += strf(" %s", picture);
    }
    if (const auto name = widgetName(seen.node); !name.empty()) names += strf(" @%s", name);
    if (names.empty()) return;
    const auto* label = as<Label>(seen.node);
    const auto [x, y] = seen.box.center();
    out << strf("%9s %9s %s%s%s\n", strf("%.0f,%.0f", x, y),
                strf("%.0fx%.0f", seen.box.size.width, seen.box.size.height), names, seen.control ? "  (tappable)" : "",
                label && label->isCutOff() ? "  (cut off)" : "");
  });
}

}  // namespace Screen

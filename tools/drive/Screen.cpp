#include "tools/drive/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "base/BaseCodes.h"
#include "battle/MyBattleBuilding.h"
#include "desktop/HostOverlay.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Containers.h"
#include "engine/ui/TouchGroup.h"
#include "framework/dialogs/AdjutantDialog.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/BattleRecords.h"
#include "home/HomeTags.h"

namespace Screen {
namespace {

struct Seen {
  Node* node;
  Rect box;
  Node* control;
  Transform toWindow;
  Rect whole;    // the node's box before any clipping
  Rect clip;     // what its views leave of the window
  Node* dialog;  // the innermost dialog that holds it
  bool onMap;    // it lies on a map, which scrolls under the window
};

// Whatever holds a shield that stops touches reaching what lies behind.
using Dialogs = std::vector<Node*>;

Node* asControl(Node& node) {
  if (auto* item = as<MenuItem>(&node)) return item->isEnabled() && !item->isShield() ? item : nullptr;
  auto* widget = as<ui::Widget>(&node);
  return widget && widget->isTouchable() && widget->isEnabled() && !as<ui::ScrollView>(widget) ? widget : nullptr;
}

// Calls `see` for every visible node that reaches into the window, in drawing order.
struct Context {
  Transform toWindow;
  Rect clip;
  Node* control = nullptr;
  Node* dialog = nullptr;
  bool onMap = false;
};

// Calls `see` for every visible node that reaches into the window, in drawing order.
template <class See>
void walk(Node& node, Context context, const Dialogs& dialogs, See& see) {
  if (!node.isVisible()) return;
  context.toWindow = context.toWindow * node.getTransformToParent();
  if (const auto own = node.getClipRect()) context.clip = context.clip.intersection(*own);
  if (Node* own = asControl(node)) context.control = own;
  if (std::ranges::find(dialogs, &node) != dialogs.end()) context.dialog = &node;
  context.onMap = context.onMap || as<TileMap>(&node) != nullptr;

  const auto& children = node.getChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->getZOrder() < 0; ++child) walk(**child, context, dialogs, see);
  const Transform& transform = context.toWindow;
  if (const Size size = node.getContentSize(); size.width > 0 && size.height > 0) {
    const Rect whole = transform.apply(Rect({}, size));
    const Rect box = whole.intersection(context.clip);
    if (box.size.width > 0 && box.size.height > 0) {
      see(Seen{&node, box, context.control, transform, whole, context.clip, context.dialog, context.onMap});
    }
  } else if (!node.getPictureName().empty()) {
    // A picture without a size of its own, as a particle system has, is seen at its place.
    if (const Point place = transform.apply(Point{}); context.clip.contains(place)) {
      see(Seen{
          &node, {place, {}}, context.control, transform, {place, {}}, context.clip, context.dialog, context.onMap});
    }
  }
  for (; child != children.end(); ++child) walk(**child, context, dialogs, see);
}

template <class See>
void walkScene(See see, const Dialogs& dialogs = {}) {
  if (Scene* scene = runningScene()) walk(*scene, {.clip = {{}, winSize()}}, dialogs, see);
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

// The lines of a text in the window, and the distance from one to the next; a widget's label fills its box.
struct Lines {
  Rect rect;
  float pitch = 0;
  float fontSize = 0;
};

std::optional<Lines> linesOf(const Seen& seen) {
  const float scale = std::abs(seen.toWindow.d);
  if (const auto* label = as<Label>(seen.node)) {
    return Lines{seen.toWindow.apply(label->getTextRect()), label->getLineHeight() * scale,
                 label->getFontSize() * scale};
  }
  const auto* widget = as<ui::Label>(seen.node);
  const Label* text = widget ? widget->getTextLabel() : nullptr;
  if (!text) return std::nullopt;
  const float textScale = std::abs(text->getScaleY());
  return Lines{seen.whole, text->getLineHeight() * textScale * scale, text->getFontSize() * textScale * scale};
}

// What a player reads of a text: its lines, not the whole of a box that may be far wider.
// A line's box holds room above and below its glyphs, which the lines before and after may share.
Rect inkOf(const Seen& seen) {
  const auto lines = linesOf(seen);
  if (!lines) return seen.whole;
  const Rect& rect = lines->rect;
  const float leading = std::min(lines->fontSize * 0.15F, rect.size.height / 4);
  return {{rect.minX(), rect.minY() + leading}, {rect.size.width, rect.size.height - 2 * leading}};
}

// A run of blanks inside a line is room that the text leaves for a picture or a figure to stand in: the gaps of a
// one-line text, each as high as its ink.
std::vector<Rect> gapsOf(const Seen& seen) {
  constexpr int kFewestBlanks = 3;
  const auto* label = as<Label>(seen.node);
  if (!label || label->getTextRect().size.height > 1.5F * label->getLineHeight()) return {};
  const Rect& local = label->getTextRect();
  if (local.size.width <= 0) return {};

  const Rect ink = inkOf(seen);
  Font* font = Font::ofSize(static_cast<int>(std::lround(label->getFontSize() * kPixelsPerPoint)));
  const auto toWindowX = [&](int pixels) {
    return ink.minX() + static_cast<float>(pixels) / kPixelsPerPoint / local.size.width * ink.size.width;
  };
  std::vector<Rect> gaps;
  int x = 0;
  int blanksStart = 0;
  int blanks = 0;
  bool inkBefore = false;
  for (const char32_t character : Utf8::decode(label->getString())) {
    if (character == U' ' || character == U'\u3000') {
      if (blanks++ == 0) blanksStart = x;
    } else {
      if (blanks >= kFewestBlanks && inkBefore) {
        gaps.push_back(
            {{toWindowX(blanksStart), ink.minY()}, {toWindowX(x) - toWindowX(blanksStart), ink.size.height}});
      }
      blanks = 0;
      inkBefore = true;
    }
    x += font->getAdvance(character);
  }
  return gaps;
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

void dump(std::ostream& out, bool withMap) {
  walkScene([&](const Seen& seen) {
    if (seen.onMap && !withMap) return;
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

namespace {

// A cut may be let pass at one edge of the view alone: a list that opens at its top cuts its last row in sight at the
// bottom, and one that opens on its newest lines cuts its oldest in sight at the top.
enum class Edge { Any, Top, Bottom };

// Texts that a screen sets over, across or beyond something on purpose. Each row is a fault that the audit lets
// pass: the text (a part of it) or picture, or else the tag of the node that holds it, or else what the text is, the
// fault, and why it is not one there; a cut, at which edge of its view if not at any.
struct Allowance {
  std::string_view what;
  Fault fault;
  std::string_view why;
  int tag = 0;
  bool (*is)(const Seen& text) = nullptr;
  Edge edge = Edge::Any;
};

// The name and level that a battle map shows above one of its buildings.
bool isBattleSummary(const Seen& seen) {
  const Node& text = *seen.node;
  return (text.getTag() == BuildingNode::kName || text.getTag() == BuildingNode::kLevel) &&
         as<MyBattleBuilding>(text.getParent());
}

// Less than this, in points, is a touch of anti-aliased edges, not a fault.
constexpr float kSlack = 2;

// A text of the reward list that the list's view cuts at its top or foot only: its sides are whole, and it fits its
// own box.
bool isRewardRowAtListEdge(const Seen& seen) {
  const auto* label = as<Label>(seen.node);
  if (label && label->isCutOff()) return false;
  const Node* list = seen.node->getParent();
  while (list && list->getTag() != HomeTag::kRewardList) list = list->getParent();
  const Rect ink = inkOf(seen);
  return list && ink.minX() >= seen.clip.minX() - kSlack && ink.maxX() <= seen.clip.maxX() + kSlack;
}

constexpr std::array kAllowances{
    // The chat panel hangs on its own layer above every screen, pushed off to the left so that only its slide button
    // shows at the window's edge.
    Allowance{"charButton.png", Fault::OverDialog, "the chat panel's slide button stays above every screen"},
    // The home's resource bar, with its figures and charge button, stands above the windows that open over the home,
    // which leave it room at their top edge.
    Allowance{"resourseBar.png", Fault::OverDialog, "the home's resource bar stands above its windows"},
    // The battle's caption of the reinforcements stands above the deploy bar, whose shield covers only the bar.
    Allowance{"我的援军", Fault::Frame, "the caption stands above the deploy bar"},
    // The battle's gift box lands a quarter of the window up, on the top edge of the deploy bar.
    Allowance{"ui/chunjie.png", Fault::OverDialog, "the gift box lands on the deploy bar's edge"},
    // The host draws over the game: a web view where the game's node for it lies, inside the alliance window's panels,
    // and its pages, its exit message and its quit question over whatever the game shows when it asks for them.
    Allowance{"", Fault::OverDialog, "the host draws its web views and notices over the game", HostOverlay::kTag},
    // The list of the ranks reached shows two tags and a part of the third in its window.
    Allowance{"topRankInfoTagBack.png", Fault::Cut, "the ranks reached show a part of the third"},
    // A battle record's strip of troops is a little wider than seven tiles, so that an eighth shows in part as it
    // opens and tells that the strip scrolls.
    Allowance{"", Fault::Cut, "the troop strip shows a part of the tile beyond seven", BattleRecords::kArmyTableTag},
    // The achievements list keeps a margin of 40 below its rows of 108 in a window of 440: scrolled, it shows a part of
    // a row at its top or bottom wherever it stops.
    Allowance{"", Fault::Cut, "the scrolled achievements list shows parts of rows", HomeTag::kAchievements},
    // Asked for names, a shown base puts its name and level above every building, walls and scenery too, at the
    // kind's height: where buildings stand close, as walls do in a line, they meet those of their neighbours, and the
    // headquarters' level meets the protection left that is written over it.
    Allowance{"", Fault::Overlap, "every building of a shown base has its name and level", 0, isBattleSummary},
    // The reward box's list of 300 holds rows of 80 set 10 apart: at rest it shows three and the top of a fourth.
    Allowance{"", Fault::Cut, "the reward list shows the top of its fourth row", 0, isRewardRowAtListEdge},
    // The search for a player lists rows of 50 in a view of 270: five whole rows and a part of the sixth.
    Allowance{"", Fault::Cut, "the found players show a part of the sixth row", HomeTag::kSearchResults, nullptr,
              Edge::Bottom},
    // A conversation opens on its newest messages, so that the oldest one in sight may be cut at the view's top.
    Allowance{"", Fault::Cut, "a conversation's oldest message in sight may be cut", HomeTag::kConversation, nullptr,
              Edge::Top},
    // Warnings, toasts and loudspeaker lines stand above every screen and dialog for the seconds that they show.
    Allowance{"", Fault::OverDialog, "the message stacks stand above every dialog", DialogTag::kMessageStack},
    Allowance{"", Fault::Overlap, "the message stacks stand above every screen", DialogTag::kMessageStack},
};

// Rays that turn behind a title light the place round a dialog, and are no part of its frame: the result's rays, at
// twice their size, reach the corners of a small window, where a battle's commanders and loot stand.
constexpr std::array<std::string_view, 1> kLights{"bling.png"};

bool reachesBeyond(const Rect& inner, const Rect& outer) {
  return inner.minX() < outer.minX() - kSlack || inner.minY() < outer.minY() - kSlack ||
         inner.maxX() > outer.maxX() + kSlack || inner.maxY() > outer.maxY() + kSlack;
}

bool overlaps(const Rect& one, const Rect& other) {
  const Rect common = one.intersection(other);
  return common.size.width > kSlack && common.size.height > kSlack;
}

// A button's picture is that of its normal image.
std::string_view pictureOf(Node& node) {
  if (const auto* item = as<SpriteMenuItem>(&node); item && item->getNormalImage()) {
    return item->getNormalImage()->getPictureName();
  }
  return node.getPictureName();
}

// A button built of pictures is known by the first of them.
std::string_view firstPictureIn(Node& node) {
  if (const std::string_view own = pictureOf(node); !own.empty()) return own;
  for (const Ref<Node>& child : node.getChildren()) {
    if (const std::string_view picture = firstPictureIn(*child); !picture.empty()) return picture;
  }
  return {};
}

std::string describe(const Seen& seen, const Rect& box) {
  const auto text = seen.node->getShownText();
  const std::string name = text.empty() ? std::string(pictureOf(*seen.node)) : quoted(text);
  return strf("%s at %.0f,%.0f %.0fx%.0f", name, box.center().x, box.center().y, box.size.width, box.size.height);
}

// Whether the views that hold a text cut it at that edge and at no other.
bool isCutAtEdge(const Seen& seen, const Rect& ink, Edge edge) {
  if (edge == Edge::Any) return true;
  const Rect& clip = seen.clip;
  if (ink.minX() < clip.minX() - kSlack || ink.maxX() > clip.maxX() + kSlack) return false;
  const bool top = ink.maxY() > clip.maxY() + kSlack;
  const bool bottom = ink.minY() < clip.minY() - kSlack;
  return edge == Edge::Top ? top && !bottom : bottom && !top;
}

// A picture's allowance holds for what the picture holds too.
bool isAllowed(const Seen& seen, const Rect& ink, Fault fault) {
  const std::string text = oneLine(seen.node->getShownText());
  return std::ranges::any_of(kAllowances, [&](const Allowance& allowance) {
    if (allowance.fault != fault || !isCutAtEdge(seen, ink, allowance.edge)) return false;
    if (allowance.is) return allowance.is(seen);
    if (allowance.tag == 0 && !text.empty() && text.find(allowance.what) != std::string::npos) return true;
    for (Node* node = seen.node; node; node = node->getParent()) {
      if (allowance.tag != 0 ? node->getTag() == allowance.tag : pictureOf(*node) == allowance.what) return true;
    }
    return false;
  });
}

// A view that scrolls may hide whole lines of a text, above or below, but it may not slice one, nor cut the text's
// sides.
bool isSlicedByView(const Seen& seen, const Rect& ink) {
  const Rect& clip = seen.clip;
  if (!reachesBeyond(ink, clip)) return false;
  const auto text = linesOf(seen);
  if (!text || ink.minX() < clip.minX() - kSlack || ink.maxX() > clip.maxX() + kSlack) return true;
  const Rect& lines = text->rect;
  const float pitch = text->pitch;
  const float leading = (lines.maxY() - ink.maxY()) + kSlack;
  const auto between = [&](float edge) {
    if (edge <= lines.minY() || edge >= lines.maxY()) return true;
    const float into = std::fmod(lines.maxY() - edge, pitch);
    return into <= leading || into >= pitch - leading;
  };
  return !between(clip.minY()) || !between(clip.maxY());
}

// Lines are broken before a closing mark only by the text's own line ends.
bool startsLineWithClosingMark(std::string_view text) {
  constexpr std::string_view kClosingMarks[] = {"，", "。", "、", "；", "：", "！", "？", "）", "』", "」", "》", "”"};
  for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
    const std::string_view next = text.substr(end + 1);
    if (std::ranges::any_of(kClosingMarks, [&](std::string_view mark) { return next.starts_with(mark); })) return true;
  }
  return false;
}

// A text drawn again a point or two aside, in another colour, is the shadow of the one on top.
bool isShadowOf(const Seen& top, const Seen& shadow) {
  constexpr float kMostOffset = 3;
  const Rect& one = top.whole;
  const Rect& other = shadow.whole;
  return top.node->getShownText() == shadow.node->getShownText() && std::abs(one.size.width - other.size.width) < 1 &&
         std::abs(one.size.height - other.size.height) < 1 && std::abs(one.minX() - other.minX()) <= kMostOffset &&
         std::abs(one.minY() - other.minY()) <= kMostOffset;
}

// A text stands in a gap of a line when its ink lies within the gap, across and up and down.
bool standsInGapOf(const Seen& text, const Seen& line) {
  const Rect ink = inkOf(text);
  return std::ranges::any_of(gapsOf(line), [&](const Rect& gap) { return !reachesBeyond(ink, gap); });
}

// What a view hides of either does not count, nor what stands in the other's gap.
bool inksOverlap(const Seen& one, const Seen& other) {
  return overlaps(inkOf(one).intersection(one.clip), inkOf(other).intersection(other.clip)) &&
         !standsInGapOf(other, one) && !standsInGapOf(one, other);
}

bool isText(const Seen& seen) {
  return !seen.node->getShownText().empty() && seen.node->getDisplayedOpacity() > 0 &&
         seen.node->getShownText().find_first_not_of(" \n") != std::string_view::npos;
}

// A layout's root that takes the touches of all its area, as a window or a drawer of widgets does, hides what lies
// under it as a shield does.
bool isTouchableRoot(Node& node) {
  auto* panel = as<ui::Panel>(&node);
  return panel && !as<ui::ScrollView>(panel) && panel->isTouchable() && as<ui::TouchGroup>(node.getParent());
}

// A pop-up that hangs over the rows of a list, as a ranking's does, hides the rows under it.
bool isPopUpOverList(Node& node) { return node.getTag() == HomeTag::kRankPopUp && as<TQScrollView>(node.getParent()); }

bool isListRow(const Node* node) {
  const Node* content = node ? node->getParent() : nullptr;
  const auto* list = content ? as<ui::ListView>(content->getParent()) : nullptr;
  return list && list->getContent() == content;
}

// A list, or a touchable layout, with a picture of its own that is put on a list's row above the row's own widgets is
// a pop-up, which hides the rows under it as a dialog does.
bool isPopUpInRow(Node& node) {
  auto* panel = as<ui::Panel>(&node);
  if (!panel || node.getPictureName().empty() || !(as<ui::ListView>(panel) || panel->isTouchable())) return false;
  for (Node* part = &node; part && !isListRow(part); part = part->getParent()) {
    if (isListRow(part->getParent())) return part->getZOrder() > 0;
  }
  return false;
}

// A dialog is the node that holds a shield's menu, a touchable layout, a pop-up over a list or on its row, or an
// adjutant's frame, which hides what lies under it even where, as a missing-item notice, it leaves the touches around
// it to the screen.
Dialogs findDialogs() {
  Dialogs dialogs;
  const auto search = [&](const auto& self, Node& node) -> void {
    if (!node.isVisible()) return;
    if (as<MenuItem>(&node) && as<MenuItem>(&node)->isShield() && node.getParent() && node.getParent()->getParent()) {
      dialogs.push_back(node.getParent()->getParent());
    }
    if (isTouchableRoot(node) || isPopUpOverList(node) || isPopUpInRow(node) || as<AdjutantDialog>(&node)) {
      dialogs.push_back(&node);
    }
    for (const Ref<Node>& child : node.getChildren()) self(self, *child);
  };
  if (Scene* scene = runningScene()) search(search, *scene);
  return dialogs;
}

}  // namespace

std::vector<std::string> auditLayout() {
  const Dialogs dialogs = findDialogs();
  std::vector<Seen> seen;
  walkScene([&](const Seen& one) { seen.push_back(one); }, dialogs);

  const Rect window{{}, winSize()};
  // A dialog's frame is what its pictures cover, but for those that span the window (a shield, a backdrop) and its
  // lights; and a dialog ends where the last of its nodes is drawn. A dialog whose shield or layout spans the window
  // takes every touch; any other, as a drawer, leaves the rest of the screen in play.
  std::map<Node*, Rect> frames;
  std::map<Node*, size_t> starts;
  std::map<Node*, size_t> ends;
  std::set<Node*> takesEveryTouch;
  for (size_t at = 0; at < seen.size(); ++at) {
    const Seen& one = seen[at];
    if (!one.dialog) continue;
    starts.try_emplace(one.dialog, at);
    ends[one.dialog] = at;
    const bool spansWindow =
        one.whole.size.width >= window.size.width - kSlack && one.whole.size.height >= window.size.height - kSlack;
    const auto* item = as<MenuItem>(one.node);
    if (spansWindow && (one.node == one.dialog || (item && item->isShield()))) takesEveryTouch.insert(one.dialog);
    if (isText(one) || spansWindow) continue;
    if (one.node->getPictureName().empty() || one.node->getDisplayedOpacity() == 0) continue;
    if (std::ranges::find(kLights, one.node->getPictureName()) != kLights.end()) continue;
    const auto [frame, isNew] = frames.try_emplace(one.dialog, one.box);
    if (!isNew) {
      const Rect& was = frame->second;
      const Point low{std::min(was.minX(), one.box.minX()), std::min(was.minY(), one.box.minY())};
      const Point high{std::max(was.maxX(), one.box.maxX()), std::max(was.maxY(), one.box.maxY())};
      frame->second = Rect{low, {high.x - low.x, high.y - low.y}};
    }
  }

  // A text drawn before a dialog that covers it lies behind that dialog, where whatever it touches is hidden too.
  const auto isBehindDialog = [&](size_t at, const Rect& ink) {
    return std::ranges::any_of(frames, [&](const auto& frame) {
      return at < starts[frame.first] && overlaps(ink.intersection(seen[at].clip), frame.second);
    });
  };

  // Beside a dialog that leaves the rest of the screen in play, as a drawer does, what the screen shows is still read:
  // a text that no dialog holds must show whole or not at all.
  const auto isCutByDrawer = [&](size_t at, const Rect& ink) {
    const Rect shown = ink.intersection(seen[at].clip);
    return std::ranges::any_of(frames, [&](const auto& frame) {
      return at < starts[frame.first] && !takesEveryTouch.contains(frame.first) && overlaps(shown, frame.second) &&
             reachesBeyond(shown, frame.second);
    });
  };

  std::vector<std::string> faults;
  const auto report = [&](const Seen& one, const Rect& box, Fault fault, std::string_view what) {
    if (!isAllowed(one, box, fault)) faults.push_back(describe(one, box) + ": " + std::string(what));
  };
  for (size_t at = 0; at < seen.size(); ++at) {
    const Seen& one = seen[at];
    if (!isText(one)) continue;
    const Rect ink = inkOf(one);
    if (startsLineWithClosingMark(one.node->getShownText())) {
      report(one, ink, Fault::Break, "has a line that starts with a closing mark");
    }
    if (!one.onMap && reachesBeyond(ink, window)) report(one, ink, Fault::Window, "runs out of the window");
    if (const auto* label = as<Label>(one.node); label && label->isCutOff()) {
      report(one, ink, Fault::Cut, "is taller than its box");
    } else if (!reachesBeyond(ink, window) && isSlicedByView(one, ink)) {
      report(one, ink, Fault::Cut, "is cut through by the view that holds it");
    }
    if (const auto frame = frames.find(one.dialog); frame != frames.end() && reachesBeyond(ink, frame->second)) {
      report(one, ink, Fault::Frame, "runs out of its dialog's frame");
    }
    const bool isHidden = isBehindDialog(at, ink);
    if (!one.dialog && !one.onMap && isCutByDrawer(at, ink)) {
      report(one, ink, Fault::Cut, "is cut by the edge of a dialog in front of it");
    }
    for (size_t other = at + 1; other < seen.size() && !isHidden; ++other) {
      const Seen& next = seen[other];
      if (!isText(next) || next.dialog != one.dialog || next.onMap != one.onMap) continue;
      if (isBehindDialog(other, inkOf(next))) continue;
      if (isShadowOf(next, one)) continue;
      if (inksOverlap(one, next) && !isAllowed(next, inkOf(next), Fault::Overlap)) {
        report(one, ink, Fault::Overlap, "lies on " + describe(next, inkOf(next)));
      }
    }
  }
  // What is drawn after a dialog, outside it, must keep off its frame, unless it belongs to a dialog opened over it.
  for (const auto& [dialog, frame] : frames) {
    for (size_t at = ends[dialog] + 1; at < seen.size(); ++at) {
      const Seen& one = seen[at];
      if (one.onMap || one.dialog == dialog || (!isText(one) && one.node != one.control)) continue;
      if (one.dialog && starts[one.dialog] > starts[dialog]) continue;
      if (overlaps(one.box, frame)) report(one, one.box, Fault::OverDialog, "lies over a dialog in front of it");
    }
  }
  return faults;
}

std::vector<std::string> buttonsOver(const Target& target) {
  const std::optional<Sighting> sighting = find(target);
  Node* const covered = sighting ? sighting->node.get() : nullptr;
  if (!covered) return {};
  const auto holds = [](Node* outer, Node* inner) {
    for (Node* node = inner; node; node = node->getParent()) {
      if (node == outer) return true;
    }
    return false;
  };
  std::vector<std::string> buttons;
  bool drawn = false;
  walkScene([&](const Seen& seen) {
    drawn = drawn || seen.node == covered;
    if (!drawn || seen.onMap || seen.node != seen.control) return;
    if (holds(covered, seen.node) || holds(seen.node, covered)) return;
    if (!overlaps(seen.box, sighting->box)) return;
    const Rect& box = seen.box;
    buttons.push_back(strf("%s at %.0f,%.0f %.0fx%.0f", firstPictureIn(*seen.node), box.center().x, box.center().y,
                           box.size.width, box.size.height));
  });
  return buttons;
}

}  // namespace Screen

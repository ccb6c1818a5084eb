/*
 * Draws panel backgrounds, mostly by describing a PanelFrame (size, fill, edges, corners,
 * ornaments) and calling its build(). Panels of free size start from box() and then replace what
 * differs; the fixed ones spell out their own positions, measured from the panel's lower left
 * corner. The shop and union backgrounds, the line box and the telephone strip are put together
 * from single sprites instead. The titled layers wrap a built panel so that a cross and a touch
 * shield can be added beside it.
 */
#include "framework/dialogs/Frames.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/DialogLook.h"
#include "framework/dialogs/PanelFrame.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"

namespace {

using enum PanelFrame::Side;
using enum PanelFrame::Corner;
using Fill = PanelFrame::Fill;

constexpr PanelFrame::Style kUnionStyle{"uiDialogUnionKuang.png", "uiDialogUnionCorner.png"};
constexpr PanelFrame::Style kServerStyle{"serverMetalKuang.png", "serverMetalCorner.png", 1, {0.9, 0.9}, 180};
constexpr char kBanner[] = "UIDialogCommon1.png";
constexpr char kFoot[] = "uiDialogCommon2.png";
constexpr char kGear[] = "uiDialogCommonGear.png";
constexpr char kLine[] = "uiDialogCommonLine.png";

// Edges given by scale instead of length, which is why the second value is 0. `across` applies to
// top and bottom, `down` to left and right.
std::vector<PanelFrame::Edge> scaledEdges(float across, float down) {
  return {{Top, 0, across}, {Left, 0, down}, {Right, 0, down}, {Bottom, 0, across}};
}

// A box of any size with all its edges and corners.
PanelFrame box(float width, float height, float fillInset, PanelFrame::Style style = {}) {
  // The edges are 30 shorter than the box in both directions: box(300, 200, 13) gives a fill of
  // 287 × 187 and edges of 270 and 170. At a width or height of 30 or less an edge length is no
  // longer positive.
  return {.size = {width, height},
          .fill = Fill{{width - fillInset, height - fillInset}},
          .style = style,
          .edges = PanelFrame::allEdges({width - 30, height - 30}),
          .corners = PanelFrame::allCorners()};
}

Sprite* addScaled(Node* parent, const char* picture, Point at, Point scale, Point anchor = Anchor::Center) {
  Sprite* sprite = parent->addAnchored(Sprite::create(picture), anchor, at);
  sprite->setScaleX(scale.x);
  sprite->setScaleY(scale.y);
  return sprite;
}

// Changes the width only. The present vertical scale is multiplied in because the plain height
// would undo a scale set earlier, such as the 0.8 of the shop's banner.
void stretchAcross(Node* node, float width) { node->stretchTo({width, node->getHeight() * node->getScaleY()}); }

}  // namespace

namespace MyUtil {

Sprite* getDialogBack() {
  // The fill is 564 wide around x = 392, so it runs from 110 to 674 and leaves the left side to
  // the girl, who starts 15 outside the panel.
  return PanelFrame{
      .size = {684, 334},
      .fill = Fill{{564, 334}, 250, Point{392, 167}},
      .edges = {{Top, 0, 0.7F, Point{437, 334}}, {Right, 0, 0.45F}, {Bottom}},
      .corners = {{TopRight}},
      .ornaments = {{kBanner, {80, 308}, Anchor::BottomLeft},
                    {kFoot, {684, 0}, Anchor::BottomRight},
                    {"girl.png", {-15, 177}, Anchor::Left}},
  }
      .build();
}

Sprite* getDialogBackNoGirl() {
  // Without the girl the left side gets an edge of its own at x = 80, and the fill, 590 around
  // 388, starts at 93. The lower left corner moves to x = 80 with that edge.
  return PanelFrame{
      .size = {684, 334},
      .fill = Fill{{590, 334}, 250, Point{388, 167}},
      .edges = {{Top, 0, 0.7F, Point{437, 334}},
                {Right, 0, 0.45F},
                {Left, 0, 0.44F, Point{80, 167}},
                {Bottom, 596, 1, Point{384, 0}}},
      .corners = {{TopRight}, {BottomLeft, Point{80, 0}}},
      .ornaments = {{kBanner, {80, 308}, Anchor::BottomLeft}, {kFoot, {684, 0}, Anchor::BottomRight}},
  }
      .build();
}

Sprite* getRecordBack() {
  // The frame is smaller than the container: its top edge lies at 506 and its bottom edge at 20,
  // out of 536. The corners repeat these heights, so an edge and its corners have to be moved
  // together.
  return PanelFrame{
      .size = {757, 536},
      .fill = Fill{{752, 456}, 250, Point{378, 262}},
      .edges = {{Top, 0, 1.1F, Point{378, 506}},
                {Left, 0, 0.7F, Point{0, 262}},
                {Right, 0, 0.7F, Point{757, 262}},
                {Bottom, 0, 1.1F, Point{378, 20}}},
      .corners = {{TopRight, Point{757, 506}}, {BottomRight, Point{757, 20}}, {BottomLeft, Point{0, 20}}},
      .ornaments = {{kBanner, {0, 480}, Anchor::BottomLeft}},
  }
      .build();
}

Sprite* getVictoryUIBack() {
  PanelFrame frame = box(620, 420, 20);
  // Replaces the edges from box(), which are sized by length, with scaled ones; only the fill, 600
  // × 400, and the corners stay as box() made them.
  frame.edges = scaledEdges(0.85F, 0.55F);
  return frame.build();
}

Sprite* getUpdateDialogBack() {
  PanelFrame frame = box(650, 460, 13);
  frame.edges = scaledEdges(0.9F, 0.65F);
  // The upper left corner is left out because the banner and the gear cover that place.
  frame.corners = {{TopRight}, {BottomRight}, {BottomLeft}};
  frame.ornaments = {
      {kBanner, {0, 434}, Anchor::BottomLeft}, {kFoot, {650, 0}, Anchor::BottomRight}, {kGear, {0, 440}, {0.3, 0.5}}};
  return frame.build();
}

Sprite* getChargeBack() {
  // Sets no fill, so code that changes a frame's fill, as getSecondMenuBox does, can't be applied
  // to this one unaltered.
  return PanelFrame{
      .size = {900, 600},
      .style = kUnionStyle,
      .edges = PanelFrame::allEdges({850, 550}),
      .corners = {{BottomRight}, {BottomLeft}},
      .ornaments = {{"UIDialogUnion1.png", {0, 574}, Anchor::BottomLeft}, {"shopChargeLabel.png", {96, 595}}},
  }
      .build();
}

Sprite* getServerRegistBack() {
  // There is no top edge and no upper corner. The side edges, 554 long around y = 307, run from 30
  // up to the panel's full height of 584.
  return PanelFrame{
      .size = {810, 584},
      .fill = Fill{{800, 580}, 230, Point{400, 295}, Color::Black},
      .style = kServerStyle,
      .edges = {{Left, 554, 1, Point{0, 307}}, {Right, 554, 1, Point{810, 307}}, {Bottom, 760}},
      .corners = {{BottomRight}, {BottomLeft}},
  }
      .build();
}

Sprite* getCreateUnionBack() {
  // The last ornament is a horizontal line stretched 2.45 times and turned by 90 degrees, which
  // makes it an upright divider at x = 150.
  return PanelFrame{
      .size = {836, 460},
      .fill = Fill{{836, 460}, 60, {}, Color::Black},
      .style = kUnionStyle,
      .edges = scaledEdges(2.1F, 1.1F),
      .corners = PanelFrame::allCorners(),
      .ornaments = {{"UIDialogUnion1.png", {0, 434}, Anchor::BottomLeft},
                    {"uiDialogUnion2.png", {836, 0}, Anchor::BottomRight},
                    {kLine, {150, 225}, Anchor::Center, {2.45, 1}, 90}},
  }
      .build();
}

Sprite* getTelephoneComplaints() {
  constexpr Size kSize{850, 85};
  constexpr float kEnd = 50;
  Sprite* strip = createContainer(kSize);
  // Cuts a vertical slice, `from` pixels into the picture, and stretches it to the strip's height.
  // The offset is added to the picture's own rectangle because that need not start at 0 in its
  // texture.
  const auto addSlice = [&](float from, float sourceWidth, float x, float width) {
    Sprite* slice = strip->addAnchored(Sprite::create("shopCardBack.png"), Anchor::BottomLeft, {x, 0});
    const Rect whole = slice->getTextureRect();
    slice->setTextureRect({whole.minX() + from, whole.minY(), sourceWidth, whole.size.height});
    slice->stretchTo({width, kSize.height});
    return slice;
  };
  // A column 2 pixels wide is stretched to the 750 between the ends, so the rounded or drawn ends
  // keep their width of 50.
  addSlice(kEnd, 2, kEnd, kSize.width - 2 * kEnd);
  addSlice(0, kEnd, 0, kEnd);
  // The right end is the left one mirrored, placed at 850 - 50 = 800.
  addSlice(0, kEnd, kSize.width - kEnd, kEnd)->setFlipX(true);
  return strip;
}

Sprite* getNormalBox(float width, float height) {
  PanelFrame frame = box(width, height, 13);
  // This sprite is made only to measure the edge picture, so that the banner can be widened to
  // match the edges. With a picture 150 wide and a box 330 wide the banner's scale is 300 / 150 =
  // 2. The lower bound of 1 avoids dividing by zero.
  const float stripWidth = Sprite::create(frame.style.edge)->getWidth();
  frame.corners = {{TopRight}, {BottomRight}, {BottomLeft}};
  frame.ornaments = {{kBanner, {0, height - 26}, Anchor::BottomLeft, {(width - 30) / std::max(stripWidth, 1.F), 1}},
                     {kGear, {0, height - 20}, {0.3, 0.5}}};
  return frame.build();
}

Sprite* getSecondMenuBox(float width, float height) {
  PanelFrame frame = box(width, height, 5, {.weight = 0.7647F});
  // box() fills in `fill` each time, which is what allows it to be dereferenced here.
  frame.fill->opacity = 150;
  return frame.build();
}

Sprite* getLineBox(float width, float height) {
  Sprite* lines = createContainer({width, height});
  // A line is placed by its bottom centre on the middle of a side and rotated about that point.
  // Its length is set along its own axis, before the rotation shows, so the upright sides are
  // given the height as their length.
  const auto addLine = [lines](Point at, float rotation, float length) {
    Sprite* line = lines->addAnchored(Sprite::create(kLine), Anchor::Bottom, at);
    line->setRotation(rotation);
    stretchAcross(line, length);
  };
  addLine({0, height / 2}, 90, height);
  addLine({width / 2, height}, 180, width);
  addLine({width, height / 2}, 270, height);
  addLine({width / 2, 0}, 0, width);
  return lines;
}

Sprite* getServerTipBack(float width, float height) {
  PanelFrame frame = box(width, height, 13, kServerStyle);
  frame.fill->color = Color::Black;
  frame.fill->opacity = 255;
  return frame.build();
}

Sprite* getZhijiaoBox(float width, float height) {
  // The edges have the full width and height, not 30 less as in box(), and no fill is set.
  return PanelFrame{
      .size = {width, height},
      .style = {kUnionStyle.edge, "uiDialogZhijiaoCorner.png"},
      .edges = PanelFrame::allEdges({width, height}),
      .corners = PanelFrame::allCorners(),
  }
      .build();
}

Layer* getTitleBack(float width, float height, std::string_view title) {
  PanelFrame frame = box(width, height, 13, {.weight = 0.9F});
  frame.ornaments = {{"qusetTitle.png", {width / 2, height - 8}}};
  Layer* layer = Layer::create();
  // The panel is centred on the layer's origin, but the title is a child of the panel and so
  // counts from the panel's lower left corner.
  layer->add(frame.build(), {})->add(Label::create(title, 35, DialogColor::kTitle), {width / 2, height - 5});
  return layer;
}

Layer* getTitleBox(float width, float height, bool closable, bool modal, std::string_view title) {
  Layer* layer = getTitleBack(width, height, title);
  if (closable) {
    // This position is in the layer's coordinates, where the panel's upper right corner is half
    // its size from the origin: (200, 150) for 400 × 300.
    layer->add(MyPriorityMenu::create(TouchPriority::Warning, {createCloseCross(dismiss)}), {width / 2, height / 2});
  }
  if (modal) {
    // The shield has the size of the window and a priority one step from that of the cross, so
    // that it doesn't swallow taps meant for the cross.
    layer->add(MyPriorityMenu::create(TouchPriority::Warning + 1, {TQShieldTouchMenuItem::create(winSize())}), {});
  }
  return layer;
}

Sprite* getShopBack() {
  const auto [width, height] = winSize();
  const float widening = width / 960;
  Sprite* shop = createContainer({960, 640});
  // Width and height are scaled separately, so the picture is distorted to fit: a window of 1280 ×
  // 640 gives about 1.83 across and 1.372 down.
  addScaled(shop, "armyback.png", winCenter(), {widening * 1.372F, height / 640 * 1.372F});

  Sprite* banner = addScaled(shop, "UIDialogUnion1.png", {-38, height + 7}, {1, 0.8}, Anchor::TopLeft);
  banner->setFlipX(true);
  banner->setFlipY(true);
  Sprite* strip = addScaled(shop, kUnionStyle.edge, {width / 2, height - 110}, {1, 0.8}, Anchor::Top);
  for (Sprite* band : {banner, strip}) {
    stretchAcross(band, width + 50);
    // The dark block below is added later and would otherwise be drawn over these two.
    band->setZOrder(1);
  }
  // Dark, but letting the background's grain through: on a wide window a flat black band looks like a hole.
  shop->addAnchored(createBlock(Color::Black, {width, 115}, 150), Anchor::TopLeft, {0, height});

  const PanelFrame goods{.size = {900, 430},
                         .style = kUnionStyle,
                         .edges = PanelFrame::allEdges({840, 370}),
                         .corners = PanelFrame::allCorners()};
  // The goods frame keeps its size in every window; only its position follows the centre, 85 below
  // it.
  shop->add(goods.build(), {width / 2, height / 2 - 85});
  addScaled(shop, "shopAvatarBack.png", {0, height - 65}, {1.3, 1.1}, Anchor::Left);
  addScaled(shop, "shopDiamondBack.png", {width - 240, height - 70}, {1.19, 1.19});
  return shop;
}

Layer* getUnionBack() {
  const auto [width, height] = winSize();
  // The larger ratio serves both directions, so the picture covers the window undistorted: 1280 ×
  // 640 gives 1.333 × 1.371, about 1.83.
  const float scale = std::max(width / 960, height / 640) * 1.371F;
  Layer* layer = Layer::create();
  addScaled(layer, "armyback.png", winCenter(), {scale, scale});
  for (const Point corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
    // An anchor's coordinates are 0 or 1, so the same value anchors the band, picks its window
    // corner, chooses the upper or lower picture and decides on mirroring. Two bands of half the
    // width meet in the middle.
    Sprite* band = layer->addAnchored(Sprite::create(corner.y > 0 ? "unionCommonUp" : "unionCommonDown"), corner,
                                      {corner.x * width, corner.y * height});
    band->setFlipX(corner.x > 0);
    stretchAcross(band, width / 2);
  }
  return layer;
}

}  // namespace MyUtil

/*
 * Places the scenery pictures around a map and the clouds that open a scene. Both functions walk a
 * small table of corners, in which 0 and 1 stand for the two sides of an axis, so that one formula
 * serves all four.
 */
#include "base/MapDressing.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/effects/TQActions.h"

void addSurroundings(Node* map) {
  constexpr float kQuadrantWidth = 1800;
  for (const Point corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
    // Bottom left (0, 0) and top right (1, 1) have equal coordinates and share one picture; the
    // other two corners share the second.
    Sprite* quadrant = Sprite::create(corner.x == corner.y ? "backgroundud.png" : "backgroundlr.png");
    quadrant->setAnchorPoint(corner);
    quadrant->setScale(kQuadrantWidth / quadrant->getWidth());
    map->add(quadrant, {corner.x * map->getWidth(), corner.y * map->getHeight()}, -1);
  }
}

void addOpeningClouds(Node* scene) {
  struct Cloud {
    const char* picture;
    Point corner;
    Point offset;
  };
  constexpr Cloud kClouds[] = {{"cloudnew1.png", Anchor::BottomLeft, {-50, -100}},
                               {"cloudnew2.png", Anchor::TopRight, {200, 100}},
                               {"cloudnew3.png", Anchor::TopLeft, {-100, 100}},
                               {"cloudnew3.png", Anchor::BottomRight, {200, -100}}};
  const Size window = winSize();
  for (const auto& [picture, corner, offset] : kClouds) {
    const Point place = Point{corner.x * window.width, corner.y * window.height} + offset;
    Sprite* cloud = scene->addAnchored(Sprite::create(picture), corner, place);
    cloud->setScale(3);
    // Subtracting 0.5 turns a corner into its outward direction: the bottom left cloud moves by
    // minus half its width and height.
    const Point away{(corner.x - 0.5F) * cloud->getWidth(), (corner.y - 0.5F) * cloud->getHeight()};
    cloud->runAction(
        act::sequence({act::spawn({act::fadeOut(1), act::moveBy(1, away)}), TQRemoveFromParentsAction::create()}));
  }
}

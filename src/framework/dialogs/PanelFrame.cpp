/*
 * Builds a panel sprite from plain data: a PanelFrame value lists the pieces, and build turns them
 * into child sprites of one container, filling in omitted places from the panel's size. The side
 * and corner enums serve both as table index and as number of quarter turns, so their order, the
 * two tables in build and the rotations have to change together.
 */
#include "framework/dialogs/PanelFrame.h"

#include "framework/widgets/Shapes.h"

std::vector<PanelFrame::Edge> PanelFrame::allEdges(Size lengths) {
  return {{Top, lengths.width}, {Left, lengths.height}, {Right, lengths.height}, {Bottom, lengths.width}};
}

std::vector<PanelFrame::CornerPiece> PanelFrame::allCorners() {
  return {{TopLeft}, {TopRight}, {BottomRight}, {BottomLeft}};
}

Sprite* PanelFrame::build() const {
  static constexpr Point kSideMiddles[] = {Anchor::Top, Anchor::Right, Anchor::Bottom, Anchor::Left};
  static constexpr Point kCorners[] = {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight};
  const auto onPanel = [this](Point share) { return Point{share.x * size.width, share.y * size.height}; };

  Sprite* panel = createContainer(size);
  const auto place = [panel](const Ornament& piece) {
    Sprite* sprite = panel->addAnchored(Sprite::create(piece.picture), piece.anchor, piece.at);
    sprite->setScaleX(piece.scale.x);
    sprite->setScaleY(piece.scale.y);
    sprite->setRotation(piece.rotation);
    return sprite;
  };

  if (fill) panel->add(createBlock(fill->color, fill->size, fill->opacity), fill->center.value_or(size.center()));
  for (const Edge& edge : edges) {
    // The strip's top middle is pinned to the side and is also the pivot: Right has the value 1,
    // so it turns by 90 degrees and its body points left, into the panel.
    Sprite* strip = place({style.edge,
                           edge.at.value_or(onPanel(kSideMiddles[edge.side])),
                           Anchor::Top,
                           {edge.scale, style.weight},
                           90 * static_cast<float>(edge.side)});
    // A given length replaces the scale set by place; the check on the width avoids a division by
    // zero.
    if (edge.length > 0 && strip->getWidth() > 0) strip->setScaleX(edge.length / strip->getWidth());
  }
  for (const CornerPiece& piece : corners) {
    place({style.corner,
           piece.at.value_or(onPanel(kCorners[piece.corner])),
           style.cornerAnchor,
           {style.weight, style.weight},
           90 * static_cast<float>(piece.corner) + style.cornerTurn});
  }
  for (const Ornament& ornament : ornaments) place(ornament);
  return panel;
}

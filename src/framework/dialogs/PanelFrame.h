#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

class Sprite;

// How a framed panel is put together from a fill, edge strips, corners and ornaments. Places count from the panel's
// lower-left corner.
struct PanelFrame {
  // In the order of their rotations, a quarter turn apart.
  enum Side { Top, Right, Bottom, Left };
  enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

  struct Fill {
    Size size;
    uint8_t opacity = 250;
    std::optional<Point> center;  // by default the panel's
    Color color{25, 20, 10};
  };

  // A strip that lies inward from its side.
  struct Edge {
    Side side;
    float length = 0;  // in points; when 0, `scale` holds
    float scale = 1;
    std::optional<Point> at;  // by default the middle of the side
  };

  struct CornerPiece {
    Corner corner;
    std::optional<Point> at;  // by default the panel's corner
  };

  struct Ornament {
    const char* picture;
    Point at;
    Point anchor = Anchor::Center;
    Point scale{1, 1};
    float rotation = 0;
  };

  struct Style {
    const char* edge = "uiDialogCommonKuang.png";
    const char* corner = "uiDialogNormalCorner.png";
    // Of the strips' thickness and of the corners.
    float weight = 1;
    Point cornerAnchor = Anchor::BottomLeft;
    float cornerTurn = 0;  // added to each corner's rotation
  };

  static std::vector<Edge> allEdges(Size lengths);
  static std::vector<CornerPiece> allCorners();

  // A container of the panel's size, anchored at its centre.
  Sprite* build() const;

  Size size;
  std::optional<Fill> fill;
  Style style;
  std::vector<Edge> edges;
  std::vector<CornerPiece> corners;
  std::vector<Ornament> ornaments;
};

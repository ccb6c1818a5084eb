#pragma once

#include <cmath>
#include <cstdint>

// Points, sizes and rectangles are in design points with y up. Their constructors take any kind of number, so that
// `{column * 90, 12.5}` needs no casts.

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }

  constexpr float lengthSquared() const { return x * x + y * y; }
  float length() const { return std::sqrt(lengthSquared()); }
  float distanceTo(Point other) const { return (other - *this).length(); }
  // The zero vector stays zero.
  Point normalized() const { return *this == Point{} ? *this : *this / length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
  constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Point center() const { return origin + size.center(); }

  // Edges count as inside.
  constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
  constexpr bool intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
  }
  // Of zero size when the two do not meet.
  Rect intersection(const Rect& other) const;
};

// An affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // A map that collapses the plane has no inverse: it gives one that sends every point out of reach.
  Transform inverse() const;
};

// In the header, as every picture drawn tests its box against the clip.
inline Rect Transform::apply(const Rect& rect) const {
  const Point center = apply(rect.center());
  const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                  std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
  return {center - size.center(), size};
}

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;

  static const Color White, Black, Red, Green, Blue, Yellow, Orange, Gray;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Red{255, 0, 0};
inline constexpr Color Color::Green{0, 255, 0};
inline constexpr Color Color::Blue{0, 0, 255};
inline constexpr Color Color::Yellow{255, 255, 0};
inline constexpr Color Color::Orange{255, 127, 0};
inline constexpr Color Color::Gray{166, 166, 166};

// Anchor points by name.
namespace Anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace Anchor

inline constexpr float kPi = 3.14159265358979323846F;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

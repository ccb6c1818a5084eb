#pragma once

#include "engine/core/Geometry.h"

// Conversions between points and the pixels of a double-density display.
namespace CoordinateTrans {

constexpr Size transWindowToGLInRetina(Size size) { return size * 2; }
constexpr Point transWindowToGLInRetina(Point point) { return point * 2; }
constexpr Point transWindowToGLInRetina(float x, float y) { return {2 * x, 2 * y}; }
constexpr float transWindowToGLInRetina(float length) { return 2 * length; }
constexpr int transWindowToGLInRetinaInt(int length) { return 2 * length; }

// A tile size that is a Size already is in pixels.
constexpr Size transTiledSizeInRetina(Size size) { return size; }
constexpr Size transTiledSizeInRetina(float width, float height) { return {2 * width, 2 * height}; }

constexpr int glScissorAdapter(float length) { return static_cast<int>(length / 2); }

}  // namespace CoordinateTrans

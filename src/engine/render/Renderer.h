#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/Image.h"

class DrawList;
class Texture;

// Draws a DrawList with OpenGL ES 2. The context must be current for the renderer's whole life.
class Renderer : public Object {
 public:
  // Throws std::runtime_error when the driver refuses the shaders.
  Renderer();
  ~Renderer() override;

  // Clears the frame buffer to black and draws into the viewport (pixels, from the lower-left corner).
  void render(const DrawList& list, const Rect& viewport);
  // Draws into an image instead.
  Image capture(const DrawList& list, PixelSize size);
  // Waits until everything submitted has been drawn.
  void finish();

  void upload(Texture& texture);
  void discard(Texture& texture);

 private:
  // Sets the bound texture's filter to pick among its levels, or to filter only the full-size one.
  void useLevels(Texture& texture, bool levels);

  struct Program {
    unsigned handle = 0;
    int window = 0;
  };
  // For quads of any tint, and for those that a tint would leave as they are.
  Program tinted_;
  Program untinted_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned whiteTexture_ = 0;
  bool mipmapsAnySize_ = false;
  DrawRuns runs_;
};

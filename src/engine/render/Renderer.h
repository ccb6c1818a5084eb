#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/Image.h"
#include "engine/render/LevelParts.h"
#include "engine/render/StillLayer.h"

class Texture;
namespace rendering {
struct PixelBox;
}

// Draws a DrawList with OpenGL ES 2. The context must be current for the renderer's whole life.
//
// Most of a frame is what the frame before drew in the same place: the ground and the buildings come first in the
// list and stay as they were while troops, lights and bars move over them. Drawing into the window's frame buffer, the
// renderer keeps the picture of the runs that drew the same in the frame before in a still layer, and starts the frame
// from a copy of it where it would clear, drawing only the other runs after it: at home most frames become that copy,
// and in a battle the ground and the buildings come from it. The layer holds a run past others that changed as long
// as none of those shares a pixel with it, so that a flag or a bar that changes among the buildings leaves the ones
// after it in the layer. When a run that the layer holds changes, or goes, or a run that it does not hold comes to
// overlap one after it that it does, the layer lets that run go and is drawn again only within the boxes where the
// runs let go lay, from the runs that it keeps; where those boxes would cover much of the viewport, or when the
// viewport changes, it is made again whole, and that frame costs what drawing it all costs, plus the copy. The layer
// keeps a frame buffer's pixels in the driver, and a frame drawn whole spends a little on comparing its runs and
// keeping a copy of its quads. Where the context cannot keep the layer, or another frame buffer is bound (a
// screenshot's), everything is drawn and the layer is left as it is.
class Renderer : public Object {
 public:
  // Throws std::runtime_error when the driver refuses the shaders.
  Renderer();
  ~Renderer() override;

  // Clears the frame buffer to black and draws into the viewport (pixels, from the lower-left corner).
  void render(const DrawList& list, const Rect& viewport);
  // Draws only within these rectangles of the frame buffer (whole pixels, from the lower-left corner), each cleared
  // first, and leaves the rest of what it holds: within them the pixels are those that drawing it all would give.
  // Runs are added to the still layer here only as far as the areas drawn so far pay for them, pixel for pixel, so
  // that the areas of a window at rest, a tenth of it a frame, build it up over some ten frames.
  void render(const DrawList& list, const Rect& viewport, std::span<const Rect> pixelAreas);
  // Empties the still layer and forgets the frame before, so that the next frame draws every run.
  void forgetStill();

  // What the last frame drawn drew: its runs, how many of them came from the still layer, the draw calls that it
  // made, those into the layer included, and the boxes in which it drew the layer again for runs that the layer let go.
  struct FrameCounts {
    size_t runs = 0;
    size_t stillRuns = 0;
    size_t drawCalls = 0;
    size_t stillMends = 0;
  };
  const FrameCounts& lastFrame() const { return lastFrame_; }
  // The whole pixels of the viewport that the list's points within `area` can reach.
  static Rect pixelsCovering(const Rect& area, Size window, const Rect& viewport);
  // Draws into an image instead.
  Image capture(const DrawList& list, PixelSize size);
  // What the frame buffer holds, from its lower-left corner, with the top row first.
  Image read(PixelSize size);
  // Waits until everything submitted has been drawn.
  void finish();

  // Draws nothing once with every combination of program, blend, filter and kind of texture that drawing can use into
  // the frame buffer bound, leaving its pixels as they are. A software driver compiles a shader for each combination
  // the first time that it meets one, which would otherwise take tens of milliseconds out of a frame in the middle of
  // play; this takes them all at once, where a pause does not show.
  void warmUp();
  // The same for the next combination alone, so that the compiling can be spread over frames where the player waits;
  // false once none is left.
  bool warmUpNext();

  // Whether a run whose quads the driver would draw from more than one level is drawn in parts of one level each (the
  // default), or whole, with the driver's choice at each pixel: the two give the same pixels, but for a step of one
  // colour in a few of them in the window's frame buffer, where a software driver's rounding depends on how a run is
  // split into draw calls.
  void drawLevelsApart(bool apart) { levelsApart_ = apart; }

  void upload(Texture& texture);
  void discard(Texture& texture);

  // Added to the logarithm of the texels that a pixel spans before the driver rounds it to the nearest level: it
  // keeps the full-size picture until it is shown at under half its size, which keeps text crisp. The fragment shaders
  // read it as LEVEL_BIAS, and the renderer's own choice of a level for a whole run follows it.
  static constexpr float kLevelBias = -0.6F;
  // A run drawn with the driver's choice of level at each pixel, rather than from one level alone.
  static constexpr int kEveryLevel = -1;
  // The most quads of one draw call: 1,020 indices. Mesa's software driver draws the upright rectangles of a call
  // cheaper when none of its quads reaches past the window's edge, but only up to 1,024 indices (docs/performance.md).
  static constexpr size_t kQuadsPerCall = 170;
  // The level, of a texture of this many texels with levels 0 to `lastLevel`, that the driver would take for every
  // pixel of these quads, drawn at this many pixels a point; or kEveryLevel where it could take more than one.
  static int levelFor(const DrawList::Quad* quads, size_t quadCount, Size texels, Size pixelsPerPoint, int lastLevel);

 private:
  struct Prepared;
  // Hands the list's pictures to the driver, and its quads, and tells how each batch is to be drawn.
  const std::vector<Prepared>& prepare(const DrawList& list, const Rect& viewport);
  void draw(const Prepared& batch);
  // Draws quads of the bound attributes, from this one of the run on, in calls of at most kQuadsPerCall that each hold
  // only quads within the list's window or only quads that reach past its edge; `quads` are the run's, as the buffer
  // holds them.
  void drawQuads(const DrawList::Quad* quads, size_t firstQuad, size_t quadCount);
  // Fills these pixels of the frame buffer bound with the clear colour.
  void blank(const rendering::PixelBox& box);
  // Brings the still layer up to date for these runs of a list of this size in points, drawing it again where runs
  // that it held were let go and drawing into it those that it gains, marks in `inStill_` those that it holds and tells
  // how many they are. Where the runs' boxes in pixels are
  // given, the frame draws `pixelBudget` pixels in its areas, and the runs drawn into the layer may cover no more than
  // the pixels so saved up.
  size_t holdStill(const std::vector<Prepared>& runs, Size points, const Rect& viewport,
                   std::span<const Rect> runPixels, double pixelBudget);

  // Sets the bound texture's filter to pick among its levels at each pixel (kEveryLevel), or to filter only this one.
  void useLevel(Texture& texture, int level);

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
  // The clear colour, for filling a part of a frame buffer.
  unsigned blackTexture_ = 0;
  bool mipmapsAnySize_ = false;
  // Whether a texture can be drawn from one of its smaller levels alone; otherwise only the full-size one is.
  bool levelsFromAny_ = false;
  DrawRuns runs_;
  bool levelsApart_ = true;
  LevelParts levelParts_;
  // The size in points of the list prepared, which the vertex shader maps onto the viewport.
  Size points_;
  bool blending_ = false;
  bool tinting_ = true;
  std::vector<Prepared> prepared_;
  // How many combinations have been warmed up, and the textures that stand for pictures until all are.
  int warmedUp_ = 0;
  std::vector<unsigned> warmUpTextures_;
  // Each run's box in pixels, for drawing within areas.
  std::vector<Rect> runPixels_;
  StillLayer still_;
  // The runs of the frame before, their quads and the boxes around them in points, drawn into the window's frame
  // buffer of that size within that viewport, from a list of that size in points; the still layer holds the picture of
  // those of them listed in `stillBefore_`, drawn in order.
  std::vector<Prepared> before_;
  std::vector<DrawList::Quad> beforeQuads_;
  std::vector<DrawRuns::Box> beforeBoxes_;
  PixelSize beforeSize_;
  Rect beforeViewport_;
  Size beforePoints_;
  std::vector<size_t> stillBefore_;
  // Whether the still layer holds each run of this frame; and, while it is brought up to date, the run of the frame
  // before that each held run was found as, the boxes where it is drawn again, the runs that it gains and those that
  // it does not hold.
  std::vector<char> inStill_;
  std::vector<size_t> heldBefore_;
  std::vector<rendering::PixelBox> mended_;
  std::vector<size_t> added_;
  std::vector<size_t> leftOut_;
  // The pixels that the window's areas have drawn and that drawing into the layer has not yet spent.
  double stillCredit_ = 0;
  FrameCounts lastFrame_;
};

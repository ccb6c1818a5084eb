#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class Texture;

// A named rectangle of a texture, in points from the texture's top-left corner.
//
// A sheet may keep only the part of a picture that shows (its cut), and leave out the transparent rest. The frame's
// rectangle is then where the whole picture would lie, which may reach past the cut into its neighbours: whoever
// draws a part of it draws only what `cutToVisible` leaves: sprites, nine-patches, progress timers, atlas labels and
// shots do. Particles and tile maps take a texture and a rectangle as they stand, not a frame.
class SpriteFrame : public Object {
 public:
  // The loaded frame of that name, else the whole of the picture file of that name, else null (which is reported).
  static SpriteFrame* named(std::string_view name);
  static SpriteFrame* create(Texture* texture, const Rect& rect);
  SpriteFrame(std::string name, Texture* texture, const Rect& rect);
  SpriteFrame(std::string name, Texture* texture, const Rect& rect, const Rect& visible);

  const std::string& getName() const { return name_; }
  Texture* getTexture() const;
  const Rect& getRect() const { return rect_; }
  // The part of the rectangle that the texture holds.
  const Rect& getVisibleRect() const { return visible_; }
  bool isCut() const { return visible_ != rect_; }

  // Narrows `source` (texture points; a negative width or height mirrors it) to the visible part, and `target` to
  // where that part goes when `source` is drawn over `target`. False when nothing of it is left.
  bool cutToVisible(Rect& source, Rect& target) const;

 private:
  std::string name_;
  Ref<Texture> texture_;
  Rect rect_;
  Rect visible_;
};

// The frames of the loaded sprite sheets, by name. Sprites keep theirs alive after they have left the cache.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Adds a ".plist" sheet's frames, with the texture that it names unless one is given. False when that fails.
  bool addSheet(std::string_view sheet, Texture* texture = nullptr);
  // False again once any of its frames has been dropped.
  bool isSheetLoaded(std::string_view sheet) const;
  void removeSheet(std::string_view sheet);

  // Null when it is not loaded. That is no fault: animations count their frames this way.
  SpriteFrame* find(std::string_view name) const;

  // Keeps frames through removeUnused.
  void pin(std::string_view name);
  void pinSheet(std::string_view sheet);
  void pinAll();
  // Drops the frames that are neither pinned nor held by anything else.
  void removeUnused();

 private:
  struct Entry {
    Ref<SpriteFrame> frame;
    std::string sheet;
    bool pinned = false;
  };

  std::map<std::string, Entry, std::less<>> frames_;
  std::vector<std::string> completeSheets_;
};

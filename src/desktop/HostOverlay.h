#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

// What a phone would show over the game: short notices and web views. It follows the game from scene to scene.
class HostOverlay : public Node {
 public:
  // The stand-in for a web page: a box that offers to open it in the browser.
  class WebBox : public ColorLayer {
   public:
    explicit WebBox(Callback onOpen);
    void cover(const Rect& windowRect);

    bool closed = false;

   private:
    Weak<Node> content_;
  };

  // Replaces the notice on show. With a button's title, it offers that button for as long as it is shown.
  void showNotice(std::string_view text, std::string_view button = "", Callback onButton = {});
  // Stands over the whole window, as a phone's purchase flow stands over the game: it takes every touch while it
  // shows, and goes at a tap or after a few seconds.
  void showSheet(std::string_view text);
  WebBox* addWebBox(Callback onOpen);

  // Call between frames: the game asks for changes in the middle of drawing, when the scene must stay as it is.
  void update();

 private:
  Weak<Node> notice_;
  int noticeFramesLeft_ = 0;
  Weak<Node> sheet_;
  int sheetFramesLeft_ = 0;
};

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

// What a phone would show over the game: short notices and web views. Web views follow the game from scene to scene; a
// notice belongs to the screen that it was shown on.
class HostOverlay : public Node {
 public:
  static constexpr int kTag = 1112;

  HostOverlay() { setTag(kTag); }

  // The stand-in for a web page: a box that offers to open it in the browser.
  class WebBox : public ColorLayer {
   public:
    explicit WebBox(Callback onOpen);
    void cover(const Rect& windowRect);

    bool closed = false;

   private:
    Weak<Node> content_;
  };

  // What the back key does while a notice is shown.
  enum class BackKey {
    Game,    // it is the game's, as if there were no notice
    Closes,  // it closes the notice
  };

  struct Notice {
    std::string text;
    // Offered for as long as the notice is shown, the first one on the left.
    std::vector<std::pair<std::string, Callback>> buttons;
    // Zero: until a button or the back key answers it.
    float seconds = 4;
    BackKey back = BackKey::Game;
  };

  // Replaces the notice on show.
  void showNotice(Notice notice);
  void showNotice(std::string text) { showNotice(Notice{.text = std::move(text)}); }
  // Stands over the whole window, as a phone's purchase flow stands over the game: it takes every touch while it
  // shows, and goes at a tap or after a few seconds.
  void showSheet(std::string_view text);
  WebBox* addWebBox(Callback onOpen);

  // The back key, before the game hears it: whether a notice has taken it.
  bool takeBackKey();

  // Call between frames: the game asks for changes in the middle of drawing, when the scene must stay as it is.
  void update();

 private:
  void closeNotice();

  Weak<Node> notice_;
  int noticeFramesLeft_ = 0;  // none when negative
  BackKey noticeBack_ = BackKey::Game;
  Weak<Scene> noticeScene_;
  Weak<Node> sheet_;
  int sheetFramesLeft_ = 0;
};

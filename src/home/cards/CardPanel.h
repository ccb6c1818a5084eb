#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "framework/dialogs/Buttons.h"

class Menu;
class StartScene;
class TQScrollView;

// The full-screen panel of the build cards and of the troop cards: the counters along its top, four tabs at its left
// and a grid of cards.
class CardPanel : public Layer {
 public:
  struct Style {
    const char* sound;
    std::array<ButtonLook, 4> tabs;
    int tabPriority;  // the grid comes right after
    const char* guideCaption;
    const char* guidePage;
    const char* guideTitle;
  };
  // The cards of a tab, asked for anew at each press.
  using CardSource = std::function<std::vector<MenuItem*>(CardPanel* panel, int tab)>;

  // Takes the scene's bottom-panel slot, on the first tab.
  static void open(StartScene* scene, const Style& style, CardSource source);
  CardPanel(StartScene* scene, const Style& style, CardSource source);

  // Holds the tabs, the grid and the guide button; null once they have been dismissed and are gone.
  Node* getContent() const { return content_; }
  // Tabs and grid no longer answer a touch.
  void freeze();
  // They slide out, and the content goes. False when it is gone already.
  bool dismissDisplayArmyLayer();

 private:
  void addBackground();
  void addCounters();
  void addContent(const Style& style);
  void showTab(int tab);

  CardSource source_;
  Weak<Node> content_;
  Weak<Menu> tabs_;
  Weak<TQScrollView> grid_;
};

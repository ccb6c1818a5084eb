#pragma once

#include <array>
#include <string>

#include "framework/widgets/TQScrollView.h"

// The slot machine's three reels. They spin until they are told where to stop, and then stop one after the other.
class LotteryScrollView : public TQScrollView {
 public:
  static constexpr Size kSize{760, 285};
  static constexpr float kReelWidth = 255;

  // `icons` is the strip of every reel; `corner` is in the window.
  static LotteryScrollView* create(const std::vector<std::string>& icons, int priority, Point corner);
  LotteryScrollView(const std::vector<std::string>& icons, int priority, Point corner);
  ~LotteryScrollView() override;

  void spin();
  // `onStopped` runs half a second after the last reel has come to rest.
  void stopAt(const std::array<int, 3>& indexes, Callback onStopped);
  // Without an outcome: back to the first icon at once.
  void abandon();

 private:
  struct Reel {
    Ref<Node> strip;
    int turns = 0;  // below 0: those still to go
    int stopIndex = 0;
  };

  Node* createStrip(const std::vector<std::string>& icons) const;
  Point placeOf(size_t reel, float y) const { return {kReelWidth * static_cast<float>(reel), y}; }
  float endOfTurn() const;
  void toLotteryChange(size_t reel);
  void lotteryChange(size_t reel);
  void stopLottery(size_t reel);

  int iconCount_;
  std::array<Reel, 3> reels_;
  Callback onStopped_;
};

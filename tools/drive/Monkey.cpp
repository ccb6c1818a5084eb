/*
 * Plays the game with random gestures drawn from one seeded stream. Each round performs one act,
 * then checks the assets, then looks whether a loading screen has stayed too long. Touches go
 * straight to the dispatcher, with the stage running frames between them, while typing, keys,
 * waits and the like are performed as script steps. Faults leave as exceptions and end the play. A
 * draw that is added, dropped or moved changes all later choices, so an old seed then plays
 * differently.
 */
#include "tools/drive/Monkey.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "shell/TransitonScene.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

namespace {

using Phase = TouchDispatcher::Phase;

class Monkey {
 public:
  Monkey(Stage& stage, uint64_t seed) : stage_(stage), random_(seed) {}

  void act() {
    if (stage_.game().isOver()) step("restart");
    // The other half of the time the usual habits go on, so the game is also touched while a field
    // has the focus.
    if (stage_.isLaunched() && TextField::focused() && below(2) == 0) return type();

    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    // The weights add up to 1000, so each reads as a share in a thousand; the sum is computed, so
    // one may be changed alone.
    static constexpr Habit kHabits[] = {
        {640, &Monkey::tapControl}, {180, &Monkey::tapAnywhere}, {80, &Monkey::drag},
        {60, &Monkey::linger},      {10, &Monkey::pinch},        {12, &Monkey::pressKey},
        {3, &Monkey::leaveAWhile},  {3, &Monkey::cut},           {12, &Monkey::tapTwoAtOnce},
    };
    int roll = below(std::accumulate(std::begin(kHabits), std::end(kHabits), 0,
                                     [](int sum, const Habit& habit) { return sum + habit.weight; }));
    // A roll of 700 becomes 60 after tapControl and -120 after tapAnywhere, which is then the one
    // to act. The roll is less than the sum, so some habit is reached.
    for (const Habit& habit : kHabits) {
      if ((roll -= habit.weight) < 0) return (this->*habit.act)();
    }
  }

 private:
  // The count must not be zero, as it divides; pressControl looks for an empty list first.
  int below(size_t count) { return static_cast<int>(random_.next() % count); }
  Point anywhere() { return {random_.unit() * winSize().width, random_.unit() * winSize().height}; }
  void step(const std::string& name, const std::string& arguments = "") {
    logDebug("monkey: %s %s", name, arguments);
    perform({name, arguments, "monkey"}, stage_);
  }

  static void touch(Phase phase, Point place, int finger = 0) {
    TouchDispatcher::getInstance()->dispatch(phase, {finger, place});
  }

  // Puts a finger on a control that no shield covers, if a few tries find one.
  Point pressControl(int finger) {
    stage_.game();
    const std::vector<Point> places = Screen::controlPlaces();
    // This place is what the caller gets when there is no control to try; no finger goes down
    // then.
    Point place = anywhere();
    for (int tries = 0; tries < 30 && !places.empty(); ++tries) {
      place = places[below(places.size())];
      touch(Phase::Began, place, finger);
      // A shield shows itself by being selected, so the touch has to come before the question.
      if (!Screen::isShieldTouched()) break;
    }
    logDebug("monkey: tap %.0f,%.0f", place.x, place.y);
    return place;
  }

  // An impatient finger comes back before things have settled.
  void lift(Point place, int finger = 0) {
    stage_.runFrames(1);
    touch(Phase::Ended, place, finger);
    // One lift in four is followed by a single frame, the others by 10 to 59.
    stage_.runFrames(below(4) == 0 ? 1 : 10 + below(50));
  }

  void tapControl() { lift(pressControl(0)); }

  void tapAnywhere() {
    stage_.game();
    const Point place = anywhere();
    logDebug("monkey: tap %.0f,%.0f", place.x, place.y);
    touch(Phase::Began, place);
    lift(place);
  }

  void tapTwoAtOnce() {
    const Point first = pressControl(0);
    const Point second = pressControl(1);
    // Both fingers are down before the first one rises, and the second stays a frame longer.
    touch(Phase::Ended, first);
    lift(second, 1);
  }

  void drag() {
    const Point from = pressControl(0);
    const Point to = anywhere();
    constexpr int kMoves = 8;
    for (int move = 1; move <= kMoves; ++move) {
      stage_.runFrames(1);
      // From x 100 to 500, the first move is at 150 and the eighth at 500, where the finger lifts.
      // Without the cast the division would give 0 until the last move.
      touch(Phase::Moved, from + (to - from) * (static_cast<float>(move) / kMoves));
    }
    lift(to);
  }

  void type() {
    static constexpr const char* kTexts[] = {
        "7",    "99999999999",   "老班长",
        "%s%n", "\"a\\\\b\\n\"", "很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长"};
    step("type", kTexts[below(std::size(kTexts))]);
  }

  void linger() { step("wait", std::to_string(1 + below(4))); }
  void pinch() { step("pinch", below(2) == 0 ? "0.5" : "1.6"); }
  void pressKey() { step("key", below(4) == 0 ? "menu" : "back"); }

  void cut() {
    stage_.game();
    step("cut");
  }

  void leaveAWhile() {
    step("background");
    step("wait", "1");
    step("foreground");
  }

  Stage& stage_;
  RandomStream random_;
};

// A loading screen that the player cannot leave. Lost connections and slow replies end within seconds, so a minute
// of game time means that the transition waits for a reply that will never come.
class WaitWatch {
 public:
  void check(int step) {
    auto* transition = as<TransitonScene>(runningScene());
    if (transition != transition_.get()) {
      // A change to another loading screen, or to none, starts the time anew, so short ones in a
      // row do not add up.
      transition_ = transition;
      sinceMs_ = Clock::nowMs();
      sinceStep_ = step;
    } else if (transition && Clock::nowMs() - sinceMs_ > kLongestWaitMs) {
      throw StepFailure(strf("the loading screen for scene %d has stayed for a minute, from step %d",
                             transition->getCode(), sinceStep_));
    }
  }

 private:
  static constexpr int64_t kLongestWaitMs = 60'000;

  Weak<TransitonScene> transition_;
  int64_t sinceMs_ = 0;
  int sinceStep_ = 0;
};

}  // namespace

void runMonkey(Stage& stage, int steps, uint64_t seed) {
  Monkey monkey(stage, seed);
  WaitWatch waitWatch;
  for (int i = 0; i < steps; ++i) {
    monkey.act();
    stage.checkAssets();
    waitWatch.check(i + 1);
  }
}

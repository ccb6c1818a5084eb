/*
 * Runs the steps of a drive script against the game. perform looks a step's name up in the kSteps
 * table and calls the function found there, which takes what it needs from the Arguments and works
 * on the Stage. Steps that play the game find their target through Screen and hand touches or keys
 * to the dispatchers, with frames run in between so that the game can react. Steps that expect
 * something run frames until it holds, and a step that cannot go on throws a StepFailure.
 */
#include "tools/drive/Steps.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "net/connection/MyHttpConnection.h"
#include "shell/HostEntry.h"
#include "shell/bridge/HostClasses.h"
#include "tools/drive/Backend.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Screen.h"

namespace {

using Phase = TouchDispatcher::Phase;

// The limit for a wait on a condition. The hold and wait steps pass a length of their own to
// runUntil instead.
constexpr float kPatienceSeconds = 30;
// Counted after the first sighting: a target that rests from the start goes 0, 1, 2, 3 and is
// pressed when seen for the fourth time.
constexpr int kStillFrames = 3;
// Some things never rest: they bob, or march.
constexpr int kRestlessFrames = 3 * Stage::kFramesPerSecond;
constexpr int kTapFrames = 3;
constexpr int kGestureFrames = 20;
constexpr int kLongPressFrames = 40;

void touch(Phase phase, Point place) { TouchDispatcher::getInstance()->dispatch(phase, {0, place}); }

// Turns a wait that runs out into a failure of the step, with otherwise as its message. The
// condition is asked again and again, so it must bear being called many times.
void await(Stage& stage, const std::function<bool()>& condition, const char* otherwise) {
  if (!stage.runUntil(condition, kPatienceSeconds)) throw StepFailure(otherwise);
}

bool isSceneSteady() { return !Director::getInstance()->isChangingScene(); }

// Puts a finger on the target as a player would: once it is there, has stopped sliding, and no dialog or waiting
// screen lies over it.
Point press(Stage& stage, const Target& target) {
  Point place;
  int stillFor = 0;
  int seenFor = 0;
  bool covered = false;
  const auto tryToPress = [&] {
    // During a change of scene nothing counts as found, so a target in the outgoing scene is not
    // pressed.
    const auto sighting = isSceneSteady() ? Screen::find(target) : std::nullopt;
    if (!sighting) {
      // A target that vanishes starts over. Clearing covered as well makes the final message tell
      // of the last state: gone, not covered.
      stillFor = seenFor = 0;
      return covered = false;
    }
    // The exchange stores the new centre and yields the old one, so this measures how far the
    // target moved since the last look.
    stillFor =
        std::exchange(place, sighting->box.center()).distanceTo(sighting->box.center()) < 0.1F ? stillFor + 1 : 0;
    // Either count is enough. A target that never rests is pressed regardless from its 180th
    // sighting on (3 times 60 frames).
    if (++seenFor < kRestlessFrames && stillFor < kStillFrames) return false;

    // Whether something lies over the target is asked only after the touch has gone out, so each
    // try is a real touch.
    touch(Phase::Began, place);
    covered = sighting->control && Screen::isShieldTouched();
    // Takes the finger back, so that the next try can begin with a new touch. The counts stay, so
    // a target still at rest is tried again at the next look.
    if (covered) touch(Phase::Cancelled, place);
    return !covered;
  };
  // The finger is still down at this point; the caller has to lift it with Ended.
  if (stage.runUntil(tryToPress, kPatienceSeconds)) return place;
  throw StepFailure(covered ? "a dialog or a waiting screen lies over it" : "it never appeared");
}

// The last frame after lifting lets the game act on the tap before the next step looks at the
// screen.
void tap(Stage& stage, Arguments& arguments) {
  const Point place = press(stage, arguments.target());
  stage.runFrames(kTapFrames);
  touch(Phase::Ended, place);
  stage.runFrames(1);
}

// The condition never holds, so runUntil lasts for the whole time given, with the finger down.
void hold(Stage& stage, Arguments& arguments) {
  const Point place = press(stage, arguments.target());
  stage.runUntil([] { return false; }, arguments.number());
  touch(Phase::Ended, place);
  stage.runFrames(1);
}

// Both arguments are read before the finger goes down. The resting frames are 0 for drag and
// kLongPressFrames for hold-drag, which lets the game notice a long press before the first move.
void dragAfter(int restingFrames, Stage& stage, Arguments& arguments) {
  const Target target = arguments.target();
  const Point to = arguments.point();
  const Point from = press(stage, target);
  stage.runFrames(restingFrames);
  // Moves in equal parts: frame 10 of 20 is halfway, and frame 20 is at the goal.
  for (int frame = 1; frame <= kGestureFrames; ++frame) {
    stage.runFrames(1);
    touch(Phase::Moved, from + (to - from) * (static_cast<float>(frame) / kGestureFrames));
  }
  // The finger rests before it lifts, so that what it drags does not coast on.
  for (int frame = 0; frame < kGestureFrames; ++frame) {
    stage.runFrames(1);
    touch(Phase::Moved, to);
  }
  touch(Phase::Ended, to);
  stage.runFrames(1);
}

// Two fingers start 250 to either side of the centre of the window and end at factor times that:
// 0.5 brings them to 125, 2 to 500. There is no target, so only the scene has to settle first.
void pinch(Stage& stage, Arguments& arguments) {
  const float factor = arguments.number();
  await(stage, isSceneSteady, "the scene never settled");
  const auto spread = [](Phase phase, float share) {
    const Point reach{250 * share, 0};
    const TouchDispatcher::Finger fingers[] = {{0, winCenter() - reach}, {1, winCenter() + reach}};
    TouchDispatcher::getInstance()->dispatch(phase, fingers);
  };
  spread(Phase::Began, 1);
  for (int frame = 1; frame <= kGestureFrames; ++frame) {
    stage.runFrames(1);
    spread(Phase::Moved, std::lerp(1.0F, factor, static_cast<float>(frame) / kGestureFrames));
  }
  spread(Phase::Ended, factor);
  stage.runFrames(1);
}

// The field is whichever has the focus once the wait ends; a script has to tap it beforehand.
TextField& awaitField(Stage& stage) {
  await(
      stage, [] { return TextField::focused() != nullptr; }, "no text field has the keyboard");
  return *TextField::focused();
}

void type(Stage& stage, Arguments& arguments) {
  awaitField(stage).insert(arguments.text());
  stage.runFrames(1);
}

void key(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  await(stage, isSceneSteady, "the scene never settled");
  if (name == "back") {
    stage.game().pressBack();
  } else if (name == "menu") {
    KeyDispatcher::getInstance()->dispatch(KeyDispatcher::Key::Menu);
  } else if (name == "backspace") {
    awaitField(stage).deleteBackward();
  } else {
    throw StepFailure("the keys are back, menu and backspace");
  }
  stage.runFrames(1);
}

void expect(Stage& stage, Arguments& arguments) {
  const Target target = arguments.target();
  await(
      stage, [&] { return Screen::find(target).has_value(); }, "it never appeared");
}

// A target may be missing merely because the scene is changing, so its absence counts only in a
// steady scene.
void expectNo(Stage& stage, Arguments& arguments) {
  const Target target = arguments.target();
  await(
      stage, [&] { return isSceneSteady() && !Screen::find(target); }, "it never went away");
}

// For what must be gone by now, and would go on its own later.
void expectNone(Stage& /*stage*/, Arguments& arguments) {
  if (Screen::find(arguments.target())) throw StepFailure("it is still there");
}

// Waits for the target to appear, but looks just once for buttons over it.
void expectClear(Stage& stage, Arguments& arguments) {
  const Target target = arguments.target();
  await(
      stage, [&] { return Screen::find(target).has_value(); }, "it never appeared");
  if (const std::vector<std::string> buttons = Screen::buttonsOver(target); !buttons.empty()) {
    std::string message = "it lies under buttons:";
    for (const std::string& button : buttons) message += "\n  " + button;
    throw StepFailure(message);
  }
}

void expectSent(Stage& stage, Arguments& arguments) {
  const std::string members = arguments.rest();
  await(
      stage, [&] { return stage.backend().takeCommand(members); }, "no such command reached the server");
}

void expectSilence(Stage& stage, Arguments& /*arguments*/) {
  if (!stage.backend().commands().empty()) throw StepFailure("a command has reached the server");
}

// as NAME VERB...: what another player does.
void actAs(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  const std::string verb = arguments.word();
  OtherPlayers& others = stage.backend().others();
  // Must come before the check below, as a player who joins is not online yet.
  if (verb == "join") return stage.joinAs(name);
  if (!others.isOnline(name)) throw StepFailure(strf("%s is not logged in; begin with `as %s join`", name, name));

  if (verb == "leave") {
    others.leave(name);
  } else if (verb == "send" || verb == "order") {
    const server::Json command = stage.backend().parseObject(arguments.rest());
    server::DirectClient& client = others.client(name);
    // The two verbs differ only in the call that carries the command; a refusal fails the step in
    // both.
    const server::Envelope reply = verb == "send" ? client.send(command) : client.sendOrdered(command);
    if (!reply.succ) throw StepFailure("the server refused: " + reply.msg);
  } else if (verb == "say" || verb == "say-alliance") {
    others.say(name, arguments.text(), verb == "say-alliance");
  } else if (verb == "expect") {
    const server::Json members = stage.backend().parseObject(arguments.rest());
    await(
        stage, [&] { return others.hasHeard(name, members); }, "no such message or chat line came");
  } else {
    throw StepFailure("another player can join, leave, send, order, say, say-alliance and expect");
  }
}

void setting(Stage& stage, Arguments& arguments) {
  const std::string name = arguments.word();
  stage.writeSetting(name, arguments.text());
}

// Two separate switches: full and free concern only the disk, up and down only whether the server
// can be reached.
void setServerState(Stage& stage, Arguments& arguments) {
  const std::string state = arguments.word();
  if (state == "full" || state == "free") return stage.backend().setFull(state == "full");
  if (state != "up" && state != "down") throw StepFailure("the server is up or down, its disk full or free");
  stage.backend().setReachable(state == "up");
}

void setLoginAnswer(Stage& stage, Arguments& arguments) {
  stage.game();
  const std::string answer = arguments.text();
  for (const char* method : {"Loginin", "QuickLogin"}) {
    // The answer is captured as a copy, since the method is called after this step has returned.
    // The callback runs inside that call, before it returns.
    hostClass(HostClass::kUtil).define(method, [answer](const HostArguments&) {
      HostEntry::thirdlogincallback(answer);
      return HostValue();
    });
  }
}

// Fails on any fault of layout that the screen shows once it has settled: what slides or grows in has come to rest.
// A battle's troops march on, so what lies on a map does not count.
void checkLayout(Stage& stage, Arguments& /*arguments*/) {
  std::string before;
  int stillFor = 0;
  int seenFor = 0;
  // The result is ignored on purpose: a screen that never rests is audited all the same when the
  // time is up.
  stage.runUntil(
      [&] {
        if (!isSceneSteady()) return false;
        std::ostringstream places;
        Screen::dump(places, false);
        // The exchange returns the previous dump, while before on the right already holds the new
        // one when the two are compared.
        stillFor = std::exchange(before, places.str()) == before ? stillFor + 1 : 0;
        return ++seenFor >= kRestlessFrames || stillFor >= kStillFrames;
      },
      kPatienceSeconds);
  if (const std::vector<std::string> faults = Screen::auditLayout(); !faults.empty()) {
    std::string message = "the layout has faults:";
    for (const std::string& fault : faults) message += "\n  " + fault;
    if (!stage.isLenient()) throw StepFailure(message);
    std::cerr << "warning: " << message << '\n';
  }
}

void dump(Stage& stage, Arguments& /*arguments*/) {
  stage.game();
  Screen::dump(std::cout);
}

// What the process holds in memory now and at its peak, game and server together, as the kernel counts it.
void memory(Stage& stage, Arguments& /*arguments*/) {
  // Has the game running first, so that the figures include it.
  stage.game();
  std::ifstream status("/proc/self/status");
  std::map<std::string, std::string> sizes;
  for (std::string name, size, unit; status >> name;) {
    if (name == "VmRSS:" || name == "VmHWM:") {
      status >> size >> unit;
      sizes[name] = size + ' ' + unit;
    }
    // Skips the rest of the line, so that the next word read is a label again.
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // A label that was not found prints as an empty text.
  std::cout << "memory: " << sizes["VmRSS:"] << ", at most " << sizes["VmHWM:"] << '\n';
}

void sent(Stage& stage, Arguments& /*arguments*/) {
  for (const std::string& command : stage.backend().commands()) std::cout << command << '\n';
}

// The values are plain function pointers, so a lambda here cannot capture anything; it gets all it
// needs through its two parameters.
const std::map<std::string_view, void (*)(Stage&, Arguments&)> kSteps = {
    {"player", [](Stage& stage, Arguments& arguments) { stage.preparePlayer(arguments.word()); }},
    {"setting", setting},
    {"list-server", [](Stage& stage, Arguments& arguments) { stage.listServer(arguments.rest()); }},
    {"login-answer", setLoginAnswer},
    {"server", setServerState},
    {"tap", tap},
    {"hold", hold},
    {"drag", [](Stage& stage, Arguments& arguments) { dragAfter(0, stage, arguments); }},
    {"hold-drag", [](Stage& stage, Arguments& arguments) { dragAfter(kLongPressFrames, stage, arguments); }},
    {"pinch", pinch},
    {"type", type},
    {"key", key},
    {"background", [](Stage& stage, Arguments&) { stage.game().setInForeground(false); }},
    {"foreground", [](Stage& stage, Arguments&) { stage.game().setInForeground(true); }},
    {"restart", [](Stage& stage, Arguments&) { stage.quitGame(); }},
    {"cut", [](Stage&, Arguments&) { MyHttpConnection::getInstance()->channel().cut(); }},
    {"wait", [](Stage& stage, Arguments& arguments) { stage.runUntil([] { return false; }, arguments.number()); }},
    {"expect", expect},
    {"expect-no", expectNo},
    {"expect-none", expectNone},
    {"expect-clear", expectClear},
    {"expect-sent", expectSent},
    {"expect-silence", expectSilence},
    {"expect-exit",
     [](Stage& stage, Arguments&) {
       await(
           stage, [&] { return stage.game().isOver(); }, "it goes on");
     }},
    {"push", [](Stage& stage, Arguments& arguments) { stage.backend().push(arguments.rest()); }},
    {"as", actAs},
    {"monkey",
     [](Stage& stage, Arguments& arguments) { runMonkey(stage, static_cast<int>(arguments.number()), stage.seed()); }},
    {"dump", dump},
    {"check-layout", checkLayout},
    {"sent", sent},
    {"memory", memory},
    {"shot", [](Stage& stage, Arguments& arguments) { stage.screenshot(arguments.text()); }},
};

}  // namespace

void perform(const Step& step, Stage& stage) {
  const auto known = kSteps.find(step.name);
  if (known == kSteps.end()) throw StepFailure("there is no such step");
  Arguments arguments(step.arguments);
  known->second(stage, arguments);
  // Checked only after the step has run, so a step with surplus arguments fails although it has
  // already taken effect.
  if (!arguments.isEmpty()) throw StepFailure("too many arguments: " + arguments.rest());
  // Asked after each step, so that a missing asset is reported at the step that brought it up.
  stage.checkAssets();
}

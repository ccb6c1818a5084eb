/*
 * Drives the scene graph, actions, menus, touch dispatch and labels through a stage whose frames
 * and touches the tests issue themselves. Most checks compare a trace: scenes, actions and items
 * append names to a shared list, and the test expects an exact sequence. A frame lasts a sixtieth
 * of a second, which is where the frame counts and distances come from. Traces are held by
 * reference, so whatever writes to one must be gone or silent before the trace is.
 */
#include <map>
#include <random>
#include <sstream>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "tests/support/StageTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// Logs entering, the end of the transition and destruction, so a trace shows how the lifetimes of
// two scenes overlap. The log must outlive the scene, as the destructor still writes to it.
struct TracedScene : Scene {
  TracedScene(Trace& log, std::string id) : trace(log), name(std::move(id)) {}
  ~TracedScene() override { trace.push_back(name + " gone"); }

  void onEnter() override {
    Scene::onEnter();
    trace.push_back(name + " enter");
  }
  void onEnterTransitionFinished() override { trace.push_back(name + " shown"); }

  Trace& trace;
  std::string name;
};

struct SceneTest : StageTest {
  // This body runs before the members are destroyed, so a scene that goes down with the director
  // can still write to `trace`.
  ~SceneTest() override { Director::getInstance()->end(); }

  Action* note(const std::string& what) {
    return act::call([this, what] { trace.push_back(what); });
  }

  // A window-sized item in a menu of its own.
  Menu* addMenu(const std::string& name, int priority) {
    // The item fills the window, so a tap at the centre lies on the item of every menu added this
    // way, and the choice between them falls to the dispatcher.
    MenuItem* item = MenuItem::create([this, name] { trace.push_back(name); });
    item->setContentSize(winSize());
    return scene->add(make<Menu>(std::vector{item}, priority), winCenter());
  }

  Trace trace;
};

TEST_F(SceneTest, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
  Node* parent = scene->addAnchored(Node::create(), Anchor::Center, {100, 100});
  parent->setContentSize({40, 20});
  parent->setScale(2);
  parent->setRotation(90);
  // The corner lies (20, 10) from the parent's centre, (40, 20) once doubled, and (20, -40) after
  // a quarter turn clockwise, which gives (120, 60).
  const Point corner = parent->add(Node::create(), {40, 20})->toWorld({});
  EXPECT_NEAR(corner.x, 120, 1e-3);
  EXPECT_NEAR(corner.y, 60, 1e-3);
  // Inside only because of the turn: unturned, the doubled box would reach from 80 to 120 in
  // height.
  EXPECT_TRUE(parent->containsWorldPoint({115, 65}));
  // A scale of zero cannot be inverted to map the point back, so even the centre must count as
  // outside.
  parent->setScale(0);
  EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

TEST_F(SceneTest, ChildrenSortByZThenArrival) {
  for (const auto& [z, tag] : {std::pair{5, 0}, {-1, 1}, {5, 2}, {0, 3}}) scene->addChild(Node::create(), z, tag);
  // Setting the same z again still counts as a new arrival, which puts tag 0 behind tag 2.
  scene->getChildByTag(0)->setZOrder(5);
  std::vector<int> tags;
  for (const Node* child : scene->getChildren()) tags.push_back(child->getTag());
  EXPECT_THAT(tags, ElementsAre(1, 3, 2, 0));
}

// A window-sized item that notes when it is drawn and when it is tapped.
struct NotedItem : MenuItem {
  // The base is initialised before the members, so the callback copies `id` before `name` moves it
  // away.
  NotedItem(Trace& log, std::string id)
      : MenuItem([&log, id](MenuItem*) { log.push_back("tap " + id); }), trace(log), name(std::move(id)) {
    setContentSize(winSize());
  }
  void draw(DrawList& /*list*/, const DrawState& /*state*/) override { trace.push_back(name); }
  Trace& trace;
  std::string name;
};

// Marks the place of the menu's own drawing among its children: those with a negative z come
// before it, the others after it.
struct NotedMenu : Menu {
  explicit NotedMenu(Trace& log) : Menu({}, 0), trace(log) {}
  void draw(DrawList& /*list*/, const DrawState& /*state*/) override { trace.push_back("^"); }
  Trace& trace;
};

// Plays steps on a menu of noted items: "+a:3" adds item a (again, if it is there) with z 3, "-a" removes it, "a=5"
// sets its z and "." reads the children, which sorts them. Gives the drawing order, with the menu itself as "^".
struct ChildOrderScript {
  explicit ChildOrderScript(Scene& scene) : menu(scene.add(make<NotedMenu>(trace), winCenter())) {}

  void play(std::string_view steps) {
    std::istringstream words{std::string(steps)};
    for (std::string word; words >> word;) {
      if (word == ".") {
        // Sorting here makes the next steps work on a list already in order; without the dot,
        // changes pile up on an unsorted one.
        menu->getChildren();
      } else if (word[0] == '+') {
        // Names are one letter, so the z starts at the fourth character: "+a:-2" gives "-2". A
        // known name reuses its item, which is how a step adds a child that is already there.
        Ref<NotedItem>& item = items[word.substr(1, 1)];
        if (!item) item = make<NotedItem>(trace, word.substr(1, 1));
        menu->addChild(item, std::stoi(word.substr(3)));
      } else if (word[0] == '-') {
        menu->removeChild(items.at(word.substr(1)));
      } else {
        items.at(word.substr(0, 1))->setZOrder(std::stoi(word.substr(2)));
      }
    }
  }

  std::string drawn() {
    trace.clear();
    DrawList list;
    list.reset(winSize());
    menu->visit(list, {});
    std::string order;
    for (const std::string& name : trace) order += (order.empty() ? "" : " ") + name;
    return order;
  }

  Trace trace;
  Menu* menu;
  // Keeps each item alive after "-a" takes it out of the menu, so that a later step can add the
  // same one again.
  std::map<std::string, Ref<NotedItem>> items;
};

TEST_F(SceneTest, DrawingAndTouchFollowZThenArrivalAfterEveryChange) {
  // In the first case b has z -1 and draws before the menu, then d with 0. Both a and c have 5,
  // but "a=5" makes a the later arrival, so c comes first: "b ^ d c a".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"+a:5 +b:-1 +c:5 +d:0 a=5", "b ^ d c a"},
      {"+a:1 +b:1 +c:1 . -b +d:0", "^ d a c"},
      {"+a:3 +b:2 +c:1 . +d:0 +e:0 -a -e", "^ d c b"},
      {"+a:0 +b:0 +c:0 . +a:0", "^ b c a"},
      {"+a:0 +b:0 +c:0 . a=0", "^ b c a"},
      {"+a:0 +b:0 +c:0 . c=-1 b=0 .", "c ^ a b"},
      {"+a:5 +b:1 +c:3 b=9 -c", "^ a b"},
      {"+a:1 +b:2 . -b -a +c:-3", "c ^"},
      {"+a:0 +b:2 +c:4 . +d:3 +e:1 +f:5 +g:-1 -c", "g ^ a e b d f"},
      {"+a:-2 +b:-1 +c:1 . -a . +d:-1 -b", "d ^ c"},
      {"+a:1 +b:1 +c:1 +d:1 . -b -c . -d +e:1", "^ a e"},
  };
  for (const auto& [steps, order] : cases) {
    ChildOrderScript script(*scene);
    script.play(steps);
    EXPECT_EQ(script.drawn(), order) << steps;
    // The menu's own mark adds one name to the items, so the spaces between names number as many
    // as the items.
    EXPECT_EQ(script.menu->getChildCount(), std::ranges::count(order, ' ')) << steps;
    // A menu gives the touch to the first item in drawing order.
    script.trace.clear();
    tap(winCenter());
    EXPECT_THAT(script.trace, ElementsAre("tap " + std::string(1, order[0] == '^' ? order[2] : order[0]))) << steps;
    // The menu's items write to this script's trace, and the menu would stay in the scene to take
    // the next case's tap.
    script.menu->removeFromParent();
  }
}

// Many random steps, against a plain list sorted afresh each time.
TEST_F(SceneTest, ChildOrderMatchesASortedListOverManySteps) {
  // The arrival number is given afresh by each add and each change of z, so among equal z the node
  // touched last sorts last.
  struct Entry {
    int z;
    int arrival;
    Node* node;
  };
  Node* parent = scene->add(Node::create(), {});
  // Holds the nodes while they are out of the parent, since steps add, remove and change them in
  // any order.
  std::vector<Ref<Node>> pool;
  for (int i = 0; i < 40; ++i) pool.emplace_back(Node::create())->setTag(i);
  std::vector<Entry> model;
  int arrival = 0;
  // The fixed seed gives the same steps at each run, so a step number in a failure can be reached
  // again.
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    Node* node = pool[random() % pool.size()];
    // Gives -1 to 3. The cast comes before the subtraction, as an unsigned 0 less 1 would wrap.
    // Five values among forty nodes make ties common.
    const int z = static_cast<int>(random() % 5) - 1;
    const auto held = std::ranges::find(model, node, &Entry::node);
    // Half of the steps add, a quarter remove and a quarter change z. The node is picked whether
    // or not the parent holds it, so adding twice and removing an absent child are covered too.
    switch (random() % 4) {
      case 0:
      case 1:
        parent->addChild(node, z);
        if (held != model.end()) model.erase(held);
        model.push_back({z, arrival++, node});
        break;
      case 2:
        parent->removeChild(node);
        if (held != model.end()) model.erase(held);
        break;
      default:
        node->setZOrder(z);
        if (held != model.end()) *held = {z, arrival++, node};
    }
    // Reading the children sorts them, so comparing after about one step in eight lets several
    // changes gather between sorts.
    if (random() % 8 != 0) continue;
    std::ranges::sort(model, {}, [](const Entry& e) { return std::pair{e.z, e.arrival}; });
    std::vector<Node*> expected;
    for (const Entry& entry : model) expected.push_back(entry.node);
    ASSERT_EQ(std::vector<Node*>(parent->getChildren().begin(), parent->getChildren().end()), expected) << step;
    ASSERT_EQ(parent->getChildCount(), static_cast<int>(model.size()));
  }
}

// A child whose drawing takes siblings away leaves holes: those behind it still draw in order, in this frame too.
TEST_F(SceneTest, ADrawingThatRemovesSiblingsSkipsNoneOfTheRest) {
  struct Noted : Node {
    Noted(Trace& log, std::string id) : trace(log), name(std::move(id)) {}
    void draw(DrawList& /*list*/, const DrawState& /*state*/) override {
      trace.push_back(name);
      // The hook is emptied before it is called, so it runs in the first drawing and not again in
      // the second.
      if (hook) std::exchange(hook, nullptr)();
    }
    Trace& trace;
    std::string name;
    std::function<void()> hook;
  };
  Node* parent = scene->add(Node::create(), {});
  std::map<std::string, Noted*> nodes;
  for (const char* name : {"a", "b", "c", "d", "e"}) nodes[name] = parent->add(make<Noted>(trace, name), {});
  // When c draws, a has already been drawn and d is still to come, so one hole opens behind the
  // loop and one ahead of it.
  nodes["c"]->hook = [&] {
    parent->removeChild(nodes["a"]);
    parent->removeChild(nodes["d"]);
  };
  const auto drawn = [&] {
    trace.clear();
    DrawList list;
    list.reset(winSize());
    parent->visit(list, {});
    return trace;
  };
  EXPECT_THAT(drawn(), ElementsAre("a", "b", "c", "e"));
  EXPECT_EQ(parent->getChildCount(), 3);
  EXPECT_THAT(drawn(), ElementsAre("b", "c", "e"));
}

// Ticks count in the two spells of ten frames, before and after removal with `false`, which keeps
// timer and action. The plain removal drops both, so the last ten frames add nothing. Twenty
// frames are a third of a second, and a third of 60 points is 20.
TEST_F(SceneTest, TimersAndActionsRunOnlyInTheScene) {
  const Ref<Node> node = Node::create();
  int ticks = 0;
  node->schedule("tick", 0, [&] { ++ticks; });
  node->runAction(act::moveBy(1, {60, 0}));
  frames(5);
  scene->addChild(node);
  frames(10);
  node->removeFromParent(false);
  frames(5);
  scene->addChild(node);
  frames(10);
  node->removeFromParent();
  scene->addChild(node);
  frames(10);
  EXPECT_EQ(ticks, 20);
  EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
}

TEST_F(SceneTest, AFadeRunsBothScenesAndALaterRequestWins) {
  Director* director = Director::getInstance();
  director->replaceScene(make<TracedScene>(trace, "a"));
  frames(1);
  director->replaceScene(make<TracedScene>(trace, "b"), 0.2F);
  frames(2);
  // During the fade a scene of another type runs in place of a or b, so the cast gives null.
  EXPECT_FALSE(as<TracedScene>(runningScene()));
  director->replaceScene(make<TracedScene>(trace, "c"), 0.2F);
  seconds(0.3F);
  // The request for c cuts the first fade short: a goes, b is faded out in its turn, and b is
  // never reported as shown.
  EXPECT_THAT(trace, ElementsAre("a enter", "a shown", "b enter", "a gone", "c enter", "b gone", "c shown"));
}

// Two moves run on one node at once, so each must add its own share rather than set a position.
// The scaling takes 19.8 frames, no whole number, and must still end on exactly 3.
TEST_F(SceneTest, MovesAddUpAndEasesEndOnTarget) {
  Node* node = scene->add(Node::create(), {});
  node->runAction(act::repeat(act::moveBy(0.1F, {10, 0}), 3));
  node->runAction(act::easeElasticOut(act::moveBy(0.5F, {0, 40}), 1));
  node->runAction(act::easeIn(act::scaleTo(0.33F, 3), 0.5F));
  seconds(0.5F);
  EXPECT_NEAR(node->getPosition().distanceTo({30, 40}), 0, 1e-3);
  EXPECT_EQ(node->getScale(), 3);
  EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(SceneTest, ALongFrameSkipsNoStep) {
  scene->runAction(act::sequence({note("a"), act::delay(0.1F), act::spawn({note("b"), act::delay(0.1F)}),
                                  act::repeat(act::sequence({note("c")}), 2)}));
  // One step of five seconds passes both delays, 0.2 seconds together, and has to run each instant
  // action on the way, in order.
  Node::advanceAllActions(5);
  EXPECT_THAT(trace, ElementsAre("a", "b", "c", "c"));
}

TEST_F(SceneTest, AStopHookRunsOnceHoweverItsActionEnds) {
  struct Case {
    const char* name;
    std::function<Action*(Action*)> wrap;
    int framesBeforeRemoval;
    int stops;
  };
  // The wrapped action lasts half a second, 30 frames. Sixty frames let it end by itself, two cut
  // it off midway or before its turn, and fifty reach into a second round of a repeat.
  const Case cases[] = {
      {"at its end", [](Action* a) { return a; }, 60, 1},
      {"from outside", [](Action* a) { return act::easeOut(act::sequence({a}), 2); }, 2, 1},
      {"never started",
       [](Action* a) {
         return act::sequence({act::delay(1), a});
       },
       2, 0},
      {"in a copy",
       [](Action* a) {
         // The original and its clone both hold the hook, and one call is expected, from the clone
         // that runs. The longer delay keeps the spawn going when the hook removes the node.
         return act::spawn({a, act::delay(2)})->clone();
       },
       60, 1},
      {"under a plain repeat", [](Action* a) { return act::repeatForever(a); }, 50, 0},
      {"under a stopping repeat", [](Action* a) { return act::repeatForever(a, true); }, 50, 1},
  };
  for (const Case& c : cases) {
    int stops = 0;
    // The weak reference turns null once the node is destroyed, which tells the code below whether
    // the hook has already removed it.
    const Weak<Node> node = scene->add(Node::create(), {});
    node->runAction(c.wrap(act::whenStopped(act::delay(0.5F), [&](Node& target) {
      ++stops;
      // Stops the very action that is calling the hook, which must not call it a second time.
      target.stopAllActions();
      target.removeFromParent();
    })));
    frames(c.framesBeforeRemoval);
    if (node) node->removeFromParent();
    EXPECT_EQ(stops, c.stops) << c.name;
    EXPECT_FALSE(node) << c.name;
  }
}

TEST_F(SceneTest, ActionsStartedByAnActionInItsStepRunFromTheNextFrame) {
  // A node keeps a lone action in place and moves its list to the heap for a second, here in the middle of a step.
  Node* node = scene->add(Node::create(), {});
  node->runAction(act::sequence({act::delay(0.05F), act::call([this](Node* self) {
                                   trace.push_back("first");
                                   self->runAction(act::moveBy(0.1F, {30, 0}));
                                   self->runAction(act::sequence({act::delay(0.1F), note("third")}));
                                 })}));
  // The delay of 0.05 seconds ends in the third frame, in which the call starts two more actions.
  // They are counted at once but have not moved the node yet.
  frames(3);
  EXPECT_THAT(trace, ElementsAre("first"));
  EXPECT_EQ(node->getActionCount(), 2);
  EXPECT_EQ(node->getPositionX(), 0);
  // One frame is a sixth of the 0.1 second move, so the node goes 5 of its 30 points.
  frames(1);
  EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
  seconds(0.2F);
  EXPECT_THAT(trace, ElementsAre("first", "third"));
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(SceneTest, ASequenceEndsWhenAStepDestroysItsNode) {
  Node* node = scene->add(Node::create(), {});
  // Both steps are instant and would run in the same frame, so the sequence must notice between
  // them that its node has gone.
  node->runAction(act::sequence({act::call([](Node* self) { self->removeFromParent(); }), note("too late")}));
  frames(2);
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, PriorityAloneDecidesAndTheNewestBreaksTies) {
  const std::vector<Menu*> menus = {addMenu("old", -5), addMenu("new", -5), addMenu("high", -9), addMenu("low", 0)};
  // A z of 100 draws this menu over the others, yet with priority 0 it is still the last to get
  // the touch.
  menus[3]->setZOrder(100);
  // Lower priorities go first: -9, then the newer and the older of the two at -5, then 0. Removing
  // each menu after its tap lets the next one through.
  for (const int next : {2, 1, 0, 3}) {
    tap(winCenter());
    menus[next]->removeFromParent();
  }
  EXPECT_THAT(trace, ElementsAre("high", "new", "old", "low"));
}

TEST_F(SceneTest, ASwallowedTouchIsWithheldEvenAfterItsMenuHasGone) {
  struct Map : Node, MultiTouchListener {
    void onTouchesBegan(std::span<const Touch>) override { ++events; }
    void onTouchesMoved(std::span<const Touch>) override { ++events; }
    void onTouchesEnded(std::span<const Touch>) override { ++events; }
    void onTouchesCancelled(std::span<const Touch>) override { ++events; }
    int events = 0;
  };
  Map* map = scene->add(make<Map>(), {});
  // Even with a priority far below the menu's 0, the map must not see a touch that the menu
  // swallows.
  TouchDispatcher::getInstance()->addMultiTouch(map, -999);
  Menu* menu = addMenu("menu", 0);
  frames(1);

  touch(Phase::Began, winCenter());
  // The menu goes while the finger is still down, so the dispatcher itself has to remember that
  // this touch was swallowed.
  menu->removeFromParent();
  touch(Phase::Moved, {5, 5});
  touch(Phase::Ended, {5, 5});
  EXPECT_EQ(map->events, 0);
  // A new touch with no menu left reaches the map in full: began, moved and ended.
  drag({5, 5}, {9, 9}, 1);
  EXPECT_EQ(map->events, 3);
  EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, LabelsWrapBetweenIdeographsAndWordsButNotBeforePunctuation) {
  const float line = Label::create("一", 20)->getHeight();
  // An ideograph is 20 wide at this size, so five fill the line of 100 and a sixth starts another.
  // A comma may not begin a line, so it takes the fifth ideograph down with it, leaving 40. An
  // empty line counts towards the height.
  const std::tuple<const char*, int, float> cases[] = {
      {"一二三四五", 1, 100}, {"一二三四五六", 2, 20}, {"一二三四五，", 2, 40}, {"一\n\n二", 3, 20}};
  for (const auto& [text, lines, lastWidth] : cases) {
    const Label* label = Label::create(text, 20, {100, 0}, Align::Left);
    EXPECT_EQ(label->getContentSize(), Size(100, line * static_cast<float>(lines))) << text;
    EXPECT_EQ(label->getTextEnd().x, lastWidth) << text;
  }
  // Four ideographs leave 20 points, too few for the word, which moves down whole. The space
  // before it must not indent the new line, so the text ends at the word's own width.
  EXPECT_EQ(Label::create("一二三四 word", 20, {100, 0}, Align::Left)->getTextEnd().x,
            Label::create("word", 20)->getWidth());
}

}  // namespace

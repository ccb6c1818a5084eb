/*
 * Gives tests a running scene, steps the director, sends touches and finds nodes by text or
 * picture. The missing-resource listener is global state: the constructor installs one that fails
 * the test, and the destructor takes it away again.
 */
#include "tests/support/StageTest.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "net/connection/SocketChannel.h"
#include "shell/resources/ResourceUtil.h"
#include "shell/transition/SheetGroups.h"
#include "tests/net/LoopbackPeer.h"

namespace {

// Parents are collected before their children, and an invisible node leaves out its whole subtree.
void collect(Node* node, std::string_view target, std::vector<Node*>& found) {
  if (!node->isVisible()) return;
  if (node->getPictureName() == target || node->getShownText().find(target) != std::string_view::npos) {
    found.push_back(node);
  }
  for (Node* child : node->getChildren()) collect(child, target, found);
}

}  // namespace

StageTest::StageTest() : scene(Scene::create()) {
  Log::setMissingListener([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << ": " << name; });
  Director::getInstance()->replaceScene(scene);
  frames(1);
}

StageTest::~StageTest() {
  Director::getInstance()->end();
  Log::setMissingListener({});
}

// A connect runs on a thread of its own and is told in the first frame after it is over: as in the headless player,
// each frame waits for the connects under way.
void StageTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    waitUntil(&SocketChannel::areAllConnectsOver);
    Director::getInstance()->step();
  }
}

void StageTest::touch(Phase phase, Point place, int finger) {
  TouchDispatcher::getInstance()->dispatch(phase, {finger, place});
}

void StageTest::tap(Point place) {
  touch(Phase::Began, place);
  touch(Phase::Ended, place);
}

void StageTest::drag(Point from, Point to, int moves) {
  touch(Phase::Began, from);
  for (int i = 1; i <= moves; ++i) {
    // From x = 0 to 100 in 4 moves the finger goes to 25, 50, 75 and 100. Each place is computed
    // from the start, so rounding errors do not add up.
    touch(Phase::Moved, from + (to - from) * static_cast<float>(i) / static_cast<float>(moves));
    frames(1);
  }
  touch(Phase::Ended, to);
}

void StageTest::loadCommonSheets() {
  for (const char* name : {"dialog", "createui", "avatar", "rank", "uiDialogCommon", "chardialog", "unionEmblem"}) {
    SpriteFrameCache::getInstance()->addSheet(strf("ui/%s.plist", name));
  }
}

void StageTest::loadSheets(const SheetGroup& sheets) {
  sheets.queue();
  // The callback writes to this local by reference, so the function must not return before it has
  // run.
  bool loaded = false;
  ResourceUtil::getInstance()->loadResourceFrameByFrame(runningScene(), [&loaded] { loaded = true; });
  while (!loaded) frames(1);
}

Node* StageTest::findShown(std::string_view target) {
  std::vector<Node*> found;
  collect(runningScene(), target, found);
  // Searching backwards lets the topmost exact text win. A picture name or a longer text counts
  // only when there is none, and then the first one found is taken.
  for (size_t i = found.size(); i-- > 0;) {
    if (found[i]->getShownText() == target) return found[i];
  }
  return found.empty() ? nullptr : found.front();
}

void StageTest::tap(std::string_view target) {
  const Node* node = findShown(target);
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(node) << target;
  tap(node->getWorldBox().center());
}

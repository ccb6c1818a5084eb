/*
 * Lays out the login screen along a slanted shade at the right: a still backdrop, then three
 * buttons that glide in from top to bottom, followed by the plate and the current server's name
 * and state. The third button opens the server list, made of a board and a scroll of rows that
 * drop in together. Tapping a row chooses its server and closes the list, while the cancel button
 * closes it with the choice unchanged. The panel reads the current server as it is built, so one
 * must be set by then.
 */
#include "net/login/SlantedTitleScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/login/LoginPieces.h"
#include "net/login/ServerSelectScroll.h"

using namespace LoginPieces;

namespace {

constexpr float kListSeconds = 0.35F;
// Up along the slant and out of the window.
constexpr Point kListExit{-251, 680};

// From a button's width further right. `rest` counts from the window's lower-right corner.
void slideIn(Node* parent, Node* node, Point rest, float delay) {
  // With a window 960 wide, a rest of {20, 330} gives x = 980. The node starts at 1302 and settles
  // with its anchor 20 points past the right edge.
  const Point place = rest + Point{winSize().width, 0};
  parent->add(node, place + Point{322, 0});
  node->runAction(act::sequence({act::delay(delay), act::easeElasticOut(act::moveTo(0.3F, place), 1)}));
}

MenuItem* createSlantedButton(const char* label, Callback onTap) {
  MenuItem* button = MyMenuItem::create(Sprite::create("serverButton.png"), std::move(onTap));
  // Anchored by the right edge, the button reaches past the window by exactly the x of its rest,
  // whatever the picture's width.
  button->setAnchorPoint(Anchor::Right);
  button->addAnchored(Sprite::create(label), Anchor::Left, {30, button->getHeight() / 2});
  return button;
}

}  // namespace

void SlantedTitleScene::addTitle() {
  const auto [width, height] = winSize();
  Layer* title = add(Layer::create(), {}, 0);
  title->addAnchored(Sprite::create("loading.jpg"), Anchor::Bottom, {width / 2, 0});
  title->add(Sprite::create("logo.png"), {width - 190, height - 120}, 2);
  Sprite* shade = title->add(Sprite::create("serverShadow.png"), {width - 138, height / 2});
  // The 10 extra points make the shade overlap the window's edges. A picture without height keeps
  // its scale, which avoids a division by zero.
  if (shade->getHeight() > 0) shade->setScale((height + 10) / shade->getHeight());
  title->add(Sprite::create("serverListLabel.png"), {width - 270, 100}, 1)->setAnchorPoint(Anchor::TopLeft);
}

Node* SlantedTitleScene::createServerPanel() {
  Layer* panel = Layer::create();
  Sprite* plate = Sprite::create("serverCurentServerBack.png");
  plate->setAnchorPoint(Anchor::Right);
  slideIn(panel, plate, {35, 48}, 0.3F);

  Node* line = Node::create();
  line->add(Label::create(getCurrentServer()->serverName, 33), {224, 2}, 0, kNameTag);
  line->add(createStateWord(*getCurrentServer()), {340, 0});
  slideIn(panel, line, {-380, 45}, 0.3F);

  // Only the two pictures depend on this; the callbacks behind them are the same either way.
  const bool known = isServerKnown();
  Menu* menu = panel->add(MyPriorityMenu::create(TouchPriority::Panel - 1), {});
  slideIn(menu,
          createSlantedButton(known ? "serverEnterGame.png" : "serverFastStartLabel.png",
                              guarded(this, [this] { fastEnterGameWait(); })),
          {20, 330}, 0);
  slideIn(menu,
          createSlantedButton(known ? "serverSwitchLabel.png" : "serverBindLabel.png",
                              guarded(this, [this] { toLogin(); })),
          {100, 240}, 0.1F);
  slideIn(menu, createSlantedButton("serverSelectButton.png", guarded(this, &SlantedTitleScene::toServerList)),
          {130, 150}, 0.2F);
  return panel;
}

void SlantedTitleScene::toServerList() {
  const float width = winSize().width;
  Layer* list = openList(1);

  // From here to the resting place is {251, -680}, the reverse of kListExit, so the cancel
  // button's move retraces the way in.
  Layer* board = list->add(Layer::create(), {width - 645, 960});
  board->runAction(act::easeElasticOut(act::moveTo(kListSeconds, {width - 394, 280}), 1));
  board->addAnchored(Sprite::create("serverShadow.png"), Anchor::BottomRight, {})->setScale(2);
  board->add(Sprite::create("serverlistTipLabel.png"), {-285, 325});
  board->add(createMoreArrow(false), {-300, 50});

  const auto toCancelServer = [this](MenuItem* button) { closeList(button, act::moveBy(kListSeconds, kListExit)); };
  Menu* menu = board->add(MyPriorityMenu::create(TouchPriority::Page), {});
  menu->add(MyMenuItem::create(Sprite::create("serverCancelServerList.png"), toCancelServer), {-170, 50});

  list->addChild(createServerRows(), 5);
}

// Each row stands 50 points above and 17 to the left of the one before. The resting place makes up
// for the count: the last row comes to y = 546 with 1 server (370 + 176) as with 10 (-80 + 626),
// and its x shifts by only half a point per server.
Node* SlantedTitleScene::createServerRows() {
  const float width = winSize().width;
  const int count = static_cast<int>(getServers().size());
  auto* rows = ServerSelectScroll2::create(TouchPriority::Page + 1);
  rows->setOriPosition({width - 890, 370});
  rows->setViewSize({450, 200});
  rows->setMapSize({450, 50 * count + 150});
  for (int index = 0; index < count; ++index) {
    rows->add(createServerRow(getServers()[index]), {84 - 17 * index, 176 + 50 * index});
  }

  // It comes to rest with the highest rows showing.
  const Point rest{width - 765 + 16.5 * (count - 1), 570 - rows->getMapSize().height};
  const Point drop{224, -680};
  rows->setPosition(rest - drop);
  rows->runAction(act::easeElasticOut(act::moveBy(kListSeconds, drop), 1));
  return rows;
}

MenuItem* SlantedTitleScene::createServerRow(const SeverInfoBean& server) {
  Sprite* face = createContainer({270, 33});
  // Compares addresses, not ids, so a copy of the current server's bean would not be coloured.
  const Color color = &server == getCurrentServer() ? kPassedOverColor : Color::White;
  face->add(Label::create(server.serverName, 33, color), {90, 16}, 2, kNameTag);
  face->add(createStateWord(server), {236, 16}, 2);

  // Holds the server by reference: the bean must stay in place for as long as its row can be
  // tapped.
  const auto toChangeServer = [this, &server](MenuItem* row) {
    chooseServer(server);
    closeList(row, act::moveTo(kListSeconds, kListExit));
  };
  MenuItem* row = MyMenuItem::create(face, toChangeServer);
  // The whole face takes taps, but it is placed by the middle of its first 225 points.
  row->setAnchorPoint({225.0 / 2 / 270, 0.5});
  return row;
}

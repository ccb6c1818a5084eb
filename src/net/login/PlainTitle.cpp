// The screens of the plain login scene: a dark band with the current server, and a wheel of all servers.

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "net/ServerScene.h"
#include "net/login/LoginPieces.h"
#include "net/login/ServerSelectScroll.h"
#include "shell/bridge/LumetNative.h"

using namespace LoginPieces;

namespace {

// Two mirrored halves across the window. `edge` is the anchor's height: 0 stands them on `y`, 1 hangs them from it.
float addBar(Node* parent, const char* picture, float edge, float y, int z) {
  const float middle = winSize().width / 2;
  float height = 0;
  for (const bool mirrored : {false, true}) {
    Sprite* half = parent->add(Sprite::create(picture), {middle, y}, z);
    // The plain half has its right edge on the middle and the mirrored one its left edge, so they
    // meet there without a gap.
    half->setAnchorPoint({mirrored ? 0 : 1, edge});
    half->setFlipX(mirrored);
    // Read before stretching. stretchTo gets this same height, so only the width changes: in a
    // window 960 wide each half becomes 480 wide.
    height = half->getHeight();
    half->stretchTo({middle, height});
  }
  return height;
}

Layer* createServerLine(const SeverInfoBean& server, Color nameColor) {
  Layer* line = Layer::create();
  Sprite* bullet = line->add(Sprite::create("serverBullet.png"), {}, 1);
  bullet->setAnchorPoint(Anchor::Left);
  // The tag lets ServerSelectScroll find the name within the row and recolour it. Without it the
  // chosen row would not turn golden.
  line->add(Label::create(server.serverName, 45, nameColor), {224, 10}, 0, kNameTag);
  line->add(createStateWord(server), {380, 0});
  // There are just two badges: a server with any status id other than kNew gets the hot one.
  const bool isNew = server.serverStatusId == SeverInfoBean::kNew;
  line->add(Sprite::create(isNew ? "serverNewLabel.png" : "serverHotLabel.png"), {bullet->getWidth() / 2, 0}, 2);
  // The underline hangs from 5 points above the bullet's lower edge; for a bullet 40 high that is
  // y = -15.
  line->addAnchored(Sprite::create("serverUnderLine.png"), Anchor::TopLeft, {75, 5 - bullet->getHeight() / 2});
  return line;
}

MenuItem* createSideButton(std::initializer_list<const char*> faces, Callback onTap) {
  MenuItem* button = createButton({"serverButton.png", "serverButtonP.png"}, std::move(onTap));
  // The faces are laid over one another at the centre, in the order given, so the label has to
  // come after its background.
  for (const char* face : faces) button->add(Sprite::create(face), button->getContentSize().center());
  return button;
}

}  // namespace

void ServerScene::addTitle() {
  const auto [width, height] = winSize();
  Layer* title = add(Layer::create(), {}, 0);

  Sprite* picture = title->addAnchored(Sprite::create("loading.jpg"), Anchor::Bottom, {width / 2, 0});
  // The picture is fitted to the window's height and keeps its proportions: 1280 high in a window
  // of 640 gives 0.5. A height of zero would divide by zero, so the scale is then left alone.
  if (picture->getHeight() > 0) picture->setScale(height / picture->getHeight());
  title->add(Sprite::create("logo.png"), {width / 2, height - 182}, 2);

  addBar(title, "serverListDownUI.png", 0, 0, 1);
  const float barHeight = addBar(title, "serverListUpUI.png", 1, 350, 1);
  // The block reaches 3 points up behind the upper bar, which hangs from 350. For a bar 50 high,
  // its lower edge is at 300 and the block ends at 303, so no gap shows.
  title->addAnchored(createBlock(Color::Black, {width, 353 - barHeight}, 229), Anchor::Bottom, {width / 2, 0});
  title->addAnchored(Sprite::create("serverListLabel.png"), Anchor::TopLeft, {width / 2 - 240, 261});

  LumetNative::openWebView(LumetNative::activityPage("/activity-1745/htmls/notice-2015-01-27.html"), "公  告");
}

// Needs a current server, since current_ is dereferenced at once.
Node* ServerScene::createServerPanel() {
  const float width = winSize().width;
  Layer* panel = Layer::create();
  panel->add(createNicknameLine(*current_), {width / 2, 290});
  panel->add(createServerLine(*current_, kChosenColor), {width / 2 - 205, 160});

  // Decides the faces of both side buttons, but not what they do: the left one leads to the login
  // and the right one enters the game either way.
  const bool known = isServerKnown();
  const Callback enter = guarded(this, &ServerScene::fastEnterGameWait);
  Menu* menu = panel->add(MyPriorityMenu::create(TouchPriority::Panel - 1), {});
  menu->add(createSideButton({known ? "serverSwitchLabel.png" : "severRegisterLabel.png"},
                             guarded(this, &ServerScene::toLogin)),
            {116, 162});
  menu->add(known ? createSideButton({"serverEnterGame.png"}, enter)
                  : createSideButton({"serverButtonFire.png", "serverFastStartLabel.png"}, enter),
            {width - 116, 162});
  menu->add(
      createButton({"serverSelectButton.png", "serverSelectButtonP.png"}, guarded(this, &ServerScene::toServerList)),
      {width / 2, 80});
  return panel;
}

void ServerScene::toServerList() {
  const auto [width, height] = winSize();
  Layer* list = openList(3);
  Node* board = dropBoard(list);

  Sprite* header = list->add(Sprite::create("serverMetalButtonP.png"), {width / 2 + 359, height - 85});
  header->setScale(1.11F);
  header->add(createTinted("serverlistTipLabel.png", {255, 204, 0}), header->getContentSize().center())->setScale(0.9F);
  // The wheel looks for both arrows in its own parent by these tags. They must therefore be
  // children of the list, beside the wheel, and not of the board.
  list->add(createMoreArrow(true), {width / 2 - 300, height - 85}, 0, ServerSelectScroll::kMoreAboveTag);
  list->add(createMoreArrow(false), {width / 2 - 300, height - 185}, 0, ServerSelectScroll::kMoreBelowTag);

  std::vector<Node*> rows;
  // The rows keep the order of servers_, so a row's index is also its server's index. The confirm
  // button relies on this.
  for (const SeverInfoBean& server : servers_) rows.push_back(createServerLine(server, kPassedOverColor));
  // The difference of the two pointers is the current server's index, so current_ must point into
  // servers_: the third element gives 2.
  auto* wheel = ServerSelectScroll::create(TouchPriority::Panel, rows, static_cast<int>(current_ - servers_.data()));
  list->addChild(wheel, 5);
  // Called once the wheel has its parent, because the arrows are found through it. The constructor
  // only sets the position and does not size or colour the rows.
  wheel->scaleDis();

  const auto toCancelServer = [this](MenuItem* button) { closeList(button, raiseBoard()); };
  // Captures toCancelServer by value, since the button outlives this function's locals. The server
  // is chosen before the list closes, while the wheel can still be asked.
  const auto toChangeServer = [this, wheel, toCancelServer](MenuItem* button) {
    chooseServer(servers_.at(wheel->getSelectServer()));
    toCancelServer(button);
  };
  Menu* menu = board->add(MyPriorityMenu::create(TouchPriority::Page), {});
  // The height is measured in the raised board, 250 points above the list, which is why it is so
  // far down.
  menu->add(createScaledButton("serverChangeServerList.png", 1.3F, toChangeServer), {width / 2 - 100, height - 520});
  menu->add(createScaledButton("serverCancelServerList.png", 1.3F, toCancelServer), {width / 2 + 100, height - 520});
}

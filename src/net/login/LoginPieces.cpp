/*
 * Builds the small nodes that the login screens put together: a coloured state word, a bobbing
 * arrow, scaled buttons, the nickname line and the board that drops in with a list. The functions
 * keep no state of their own; the nickname is read from the settings, under the key of the server
 * it was used on. dropBoard and raiseBoard belong together, as the way in and the way out of one
 * list.
 */
#include "net/login/LoginPieces.h"

#include "data/records/SessionRecords.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "framework/dialogs/Frames.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyMenuItem.h"
#include "framework/widgets/Shapes.h"
#include "net/AccountKeys.h"

namespace {

// Matched against the server's status text exactly; a text that is not listed here stays grey.
constexpr std::pair<std::string_view, Color> kStateColors[] = {
    {"正常", Color::Green}, {"推荐", Color::Green}, {"繁忙", Color::Yellow}, {"火爆", {167, 87, 168}}};

}  // namespace

Label* LoginPieces::createStateWord(const SeverInfoBean& server) {
  Label* word = Label::create(server.serverStatus, 30, Color::Gray);
  for (const auto& [state, color] : kStateColors) {
    if (state == server.serverStatus) word->setColor(color);
  }
  return word;
}

Node* LoginPieces::createMoreArrow(bool up) {
  Sprite* arrow = createTinted("serverlistTipCornor.png", {200, 200, 200});
  arrow->setScale(0.66F);
  arrow->setRotation(up ? 180 : 0);
  // One bob goes 10 points out and back in two moves of 0.25 seconds, so it repeats every half
  // second and does not drift.
  const Point bob{0, up ? 10 : -10};
  arrow->runAction(act::repeatForever(
      act::sequence({act::easeIn(act::moveBy(0.25F, bob), 1.5F), act::easeOut(act::moveBy(0.25F, -bob), 1.5F)})));
  return arrow;
}

MenuItem* LoginPieces::createScaledButton(std::string_view picture, float scale, MenuCallback onTap) {
  Sprite* image = Sprite::create(picture);
  image->setScale(scale);
  // The scale sits on the inner picture, and the holder gets the scaled size, so the touch area
  // fits what is drawn. A picture of 100 by 40 at 1.5 gives a holder of 150 by 60.
  Sprite* holder = createContainer(image->getContentSize() * scale);
  holder->add(image, holder->getContentSize().center());
  return MyMenuItem::create(holder, std::move(onTap));
}

MenuItem* LoginPieces::createEditBox(TextField* field, float scale) {
  return createScaledButton("serverMetalEditText.png", scale, guarded(field, [field] {
                              playClick();
                              field->focus();
                            }));
}

Node* LoginPieces::createNicknameLine(const SeverInfoBean& server) {
  Node* line = Node::create();
  const std::string nickname = Settings::getString(AccountKeys::nickname(server.serverId));
  // An empty node is returned and not null, so callers can add the result without a check.
  if (nickname.empty()) return line;

  Label* caption = Label::create("ID:", 40, kChosenColor);
  Label* name = Label::create(nickname, 40);
  // With a caption 60 wide and a name 140 wide, the line starts at -100 and the name at -40, which
  // centres the pair on 0.
  const float left = -(caption->getWidth() + name->getWidth()) / 2;
  line->addAnchored(caption, Anchor::Left, {left, 0});
  line->addAnchored(name, Anchor::Left, {left + caption->getWidth(), 0});
  return line;
}

Node* LoginPieces::dropBoard(Node* list) {
  const auto [width, height] = winSize();
  // The list starts almost a window's height up and falls to its origin. In a window 640 high it
  // starts at 510, the height that raiseBoard returns to.
  list->setPosition({0, height - 130});
  list->runAction(act::easeElasticOut(act::moveTo(0.35F, {}), 1));
  // Positions in the board lie 250 points higher in the list: a button at height - 520 here comes
  // to rest at height - 270.
  Layer* board = list->add(Layer::create(), {0, 250});
  Sprite* back = MyUtil::getServerRegistBack();
  board->add(back, {width / 2, height - back->getHeight() / 2});
  return board;
}

Action* LoginPieces::raiseBoard() { return act::moveTo(0.35F, {0, 510}); }

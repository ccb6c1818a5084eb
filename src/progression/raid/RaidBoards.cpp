/*
 * Builds the panels shown over the raid's field: the rules with a start button, the totals, and
 * the head of a ranking. Each view gets its sheet, frame, title and button from createBoard and
 * then lays its own content over them. Nothing is kept between calls, so the caller receives a
 * fresh Layer each time and hears from the player through the callback it passed in.
 */
#include "progression/raid/RaidBoards.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "framework/widgets/Shapes.h"

namespace {

constexpr Color kInk{244, 229, 161};

// Places count from the window's centre.
Sprite* addPicture(Node* board, std::string_view picture, Point place, float scale = 1) {
  Sprite* sprite = board->add(Sprite::create(picture), winCenter() + place);
  sprite->setScale(scale);
  return sprite;
}

// The block is 405 high and centred 15 below the middle, so it runs from -217.5 to 187.5. The
// strips at -225 and 190 sit over those edges and must move with them if the size or offset
// changes.
Layer* createBoard(std::string_view title, float titleScale, MenuItem* button, float buttonY) {
  Layer* board = Layer::create();
  board->addChild(createBackdrop(150));
  board->add(createBlock({168, 158, 129}, {575, 405}, 120), winCenter() + Point{0, -15});
  for (const int y : {190, -225}) addPicture(board, "bugeiDialogUp.png", {0, y});
  addPicture(board, "bugeiZhuangshiGun.png", {-240, -230});
  addPicture(board, "bugeiZhuangshiOil.png", {240, -230});
  addPicture(board, "bugeiQiandai.png", {100, 215})->setFlipX(true);
  addPicture(board, title, {-20, 205}, titleScale);
  board->add(Menu::create({button}), winCenter() + Point{0, buttonY});
  return board;
}

}  // namespace

Layer* RaidBoards::createStartView(MenuCallback onStart) {
  Layer* board =
      createBoard("bugeiInsturction.png", 0.8F,
                  SpriteMenuItem::create("startBugeiButton.png", "startBugeiButtonP.png", std::move(onStart)), -200);
  Label* rules = Label::create(
      "玩法介绍：\n        "
      "德军士兵车上有各种资源勋章,正准备逃走!60秒内,点击他,就会被揍出各种战利品!!点击战利品进行收获!!",
      35, {492, 288}, Align::Left);
  board->add(rules, winCenter() + Point{0, -20})->setColor(kInk);
  return board;
}

Layer* RaidBoards::createResultView(const RaidHaul& haul, int multiplier, MenuCallback onReturn) {
  MenuItem* button = SpriteMenuItem::create("bugeiReturnBase.png", "bugeiReturnBaseP.png", std::move(onReturn));
  button->setScale(0.9F);
  Layer* board = createBoard("bugeiTotal.png", 0.8F, button, -205);

  // A haul of 168 with a multiplier of 2 reads "168 x 2 = 336". The sum is anchored at its left
  // end, so the rows line up however many digits they have.
  const auto addRow = [&](const char* icon, int total, float y) {
    addPicture(board, icon, {-150, y});
    Label* sum = Label::create(strf("%d x %d = %d", total, multiplier, total * multiplier), 35, kInk);
    board->addAnchored(sum, Anchor::Left, winCenter() + Point{-100, y});
  };
  addRow("bugeiHonor (3).png", haul.glory, 96);
  addRow("bugeiOil (0).png", haul.oil, 20);
  addRow("bugeiIron (1).png", haul.iron, -56);
  addPicture(board, "bugeijin (0).png", {-150, -125}, 0.68F);
  return board;
}

Layer* RaidBoards::createRankingView(MenuCallback onClose) {
  Layer* board =
      createBoard("bugeiTopIcon.png", 0.8F,
                  SpriteMenuItem::create("bugeiTopButton.png", "bugeiTopButton.png", std::move(onClose)), -205);
  addPicture(board, "bugeiTopMingci.png", {-190, 135});
  addPicture(board, "bugeiTopWanjia.png", {0, 135});
  addPicture(board, "bugeiTopDefen.png", {190, 135});
  addPicture(board, "bugeiTopDivideLine.png", {0, 105});
  return board;
}

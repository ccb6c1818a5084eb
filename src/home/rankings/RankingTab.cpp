/*
 * Shows a row of ranking buttons and, beneath it, one page of the chosen ranking. A button calls
 * request, which notes the page number and sends the query for its kind. The reply reaches show by
 * way of displayPage in the Rankings namespace, and show replaces the old page with a new one. The
 * page buttons repeat this cycle one page on or back, counting from pageNo_. Tapping a player's
 * row opens a small menu for writing to that player or visiting the base.
 */
#include "home/rankings/RankingTab.h"

#include <algorithm>

#include "data/records/RankRecords.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/EventManager.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollView.h"
#include "home/HomeTags.h"
#include "home/Mail.h"
#include "home/StartScene.h"
#include "home/rankings/Promotion.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"

using Social::fromCenter;

namespace {

constexpr int kPageSize = 20;
constexpr float kPitch = 65;

// The prizes count as entries too.
int entriesOf(const Ranking& ranking) {
  // With 18 rows and both prizes this gives 20, a full page by kPageSize.
  return static_cast<int>(ranking.rows.size()) + (ranking.gloryPrize ? 1 : 0) + (ranking.diamondPrize ? 1 : 0);
}

Rect windowOf(int kind) {
  if (kind >= RankKind::kActivity) return {-338, -158, 757, 310};
  return {-338, -228, kind == RankKind::kOwn ? 530 : 757, 380};
}

}  // namespace

RankingTab::RankingTab(StartScene* scene, const std::vector<TabsBean>& activities) : scene_(scene) {
  TQRadioMenu* kinds = add(TQRadioMenu::create(TouchPriority::Shell), fromCenter({40, 182}));
  const auto addKind = [this, kinds](std::string_view caption, int kind) {
    MenuItem* button = createButton({"topTypeButton.png", "topTypeButtonP.png"}, [this, kind] { request(kind, 1); });
    button->add(Label::create(caption, 25), button->getContentSize().center() - Point{0, 2});
    // The count is read before the button is added, so the first lands at -280, the second at -140
    // and the third at 0.
    kinds->add(button, {-280 + 140 * kinds->getChildCount(), 0});
  };
  addKind("我的排名", RankKind::kOwn);
  addKind("上升最快", RankKind::kRising);
  addKind("顶级玩家", RankKind::kTop);
  for (const TabsBean& activity : activities) addKind(activity.name, RankKind::activity(activity.id));
  Social::addRule(*this, fromCenter({40, 163}), {719, 2});
}

void RankingTab::request(int kind, int pageNo) {
  // Kept here because show is given no page number, and the page buttons need one to step from.
  pageNo_ = pageNo;
  scene_->showWait("正在读取排名", 1000);
  MyHttpConnection* connection = MyHttpConnection::getInstance();
  switch (kind) {
    case RankKind::kOwn: return connection->sendGetTopRankMyself(pageNo);
    case RankKind::kTop: return connection->sendGetTopRankTop(pageNo);
    case RankKind::kRising: return connection->sendGetTopRankUpspeed(pageNo);
    // Undoes RankKind::activity: tab 3 has kind 13 and is requested as 3.
    default: return connection->sendGetHuodongRank(kind - RankKind::kActivity, pageNo);
  }
}

void RankingTab::show(Ranking ranking, int kind) {
  if (page_) page_->removeFromParent();
  page_ = add(Node::create(), {});
  if (kind == RankKind::kOwn) Rankings::addPromotion(*page_, ranking);
  if (kind >= RankKind::kActivity && !ranking.rows.empty()) {
    // The last row is the player's own, and stays in sight.
    page_->add(Rankings::createRow(ranking.rows.back(), kind), fromCenter({-318, -173}));
    ranking.rows.pop_back();
  }

  const int rowCount = static_cast<int>(ranking.rows.size());
  // Prizes can lengthen the list up to 20 slots but no further: 18 rows with two prizes make 20,
  // and so do 20 rows with two prizes, while 25 rows keep 25. The extra 40 of height leaves room
  // for the page buttons at the bottom.
  const int slots = std::max(rowCount, std::min(entriesOf(ranking), kPageSize));
  TQScrollView* list =
      Social::addList(*page_, TouchPriority::Panel, windowOf(kind), kPitch * static_cast<float>(slots) + 40);
  for (int index = 0; const topRankBean& player : ranking.rows) {
    const float top = list->getMapSize().height - kPitch * static_cast<float>(index);
    if (auto* button = as<MenuItem>(list->add(Rankings::createRow(player, kind), {20, top}, 2))) {
      // The player is copied into the callback, because ranking is gone once show returns, while
      // the row can be tapped later.
      button->setCallback([this, index, player](MenuItem* row) { toViewPlayerFromRankItem(*row, index, player); });
    }
    ++index;
  }
  addPageButtons(*list, ranking, kind);
}

void RankingTab::addPageButtons(Node& list, const Ranking& ranking, int kind) {
  const float middle = kind == RankKind::kOwn ? 280 : 378;
  const auto addButton = [&](ButtonLook look, int step) {
    MenuItem* button = createButton(look, [this, kind, step] { request(kind, pageNo_ + step); });
    list.add(button, {middle + 80 * static_cast<float>(step), 26});
  };
  if (entriesOf(ranking) >= kPageSize) addButton({"nextPageButton.png", "nextPageButtonP.png"}, 1);
  // The page number can't mark the start, as the own ranking counts down through 0, so a row with
  // place 1 does. An empty page has no such row and keeps the way back.
  if (std::ranges::count(ranking.rows, 1, &topRankBean::rankNo) == 0) {
    addButton({"prePageButton.png", "prePageButtonP.png"}, -1);
  }
}

void RankingTab::toViewPlayerFromRankItem(Node& row, int index, const topRankBean& player) {
  if (player.userId < 1) return;
  playClick();
  // The first row's pop-up hangs lower, and the last row's higher, to stay within the list.
  const Point place = row.getPosition() + Point{row.getWidth() / 2 + 50, -row.getHeight() / (index == 0 ? 1.F : 2.F)};
  // The weak handle is emptied first, and the Ref keeps the old pop-up alive after its removal,
  // for its position to be compared. An equal position means that the same row was tapped again,
  // which just closes the pop-up. One under another parent is left alone.
  if (const Ref<Node> open = std::exchange(popUp_, nullptr).get(); open && open->getParent() == row.getParent()) {
    open->removeFromParent();
    if (open->getPosition() == place) return;
  }

  Node* popUp = row.getParent()->add(Node::create(), place, 3, HomeTag::kRankPopUp);
  popUp_ = popUp;
  Sprite* arrow = popUp->add(Sprite::create("rankSelectArrow.png"), {0, index == 0 ? 25 : 0}, 1);
  arrow->setScale(0.7F);
  Node* border = popUp->addAnchored(NinePatch::create("RankSelectBorder.png", {130, 92}), Anchor::Left,
                                    {arrow->getWidth() / 2 - 10, index == kPageSize - 1 ? 20 : 0});
  // Holds its own copy of the player, as it runs on a later tap.
  const auto write = [scene = scene_, player] {
    Mail::toDisplaySessionDetailInstant(scene, player.userId, player.nickname);
  };
  const auto visit = [id = player.userId] {
    EventManager::getInstance()->getCommonEventHandler()->toViewPlayerMilitaryBase(id);
  };
  Menu* menu = border->add(MyPriorityMenu::create(TouchPriority::Panel - 1), {5, 0});
  menu->add(createAmberButton("发起会话", write), {0, 47});
  menu->add(createAmberButton("参观", visit), {0, 5});
}

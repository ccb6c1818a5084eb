// The list of all alliances, from which a player without one joins.

#include "alliance/Pager.h"
#include "alliance/window/UnionWindow.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"

namespace UnionWindow {
namespace {

constexpr float kRowHeight = 68;

bool isStrongEnoughFor(const UnionBean& alliance) {
  return MyGameInfo::getInstance()->getPower() >= static_cast<float>(alliance.limitPower);
}

void toJionUionSure(int unionId) {
  playClick();
  MyHttpConnection::getInstance()->sendJoinUnion(unionId);
  UnionDialogs::showTip("消息已发送，等待对方接收中！");
}

// Both tests use the figures the row was built with, so they are as old as the list. Equal power
// is enough, while a full alliance, such as 30 of 30, is turned down. The confirmation then needs
// nothing but the id.
void toJionUion(const UnionBean& alliance) {
  if (!isStrongEnoughFor(alliance)) return UnionDialogs::showTip("战力不足加入该联盟");
  if (alliance.memberCount >= alliance.limitCount)
    return UnionDialogs::showTip("该联盟成员已经达到上限,请选择其他联盟。");
  UnionDialogs::confirm(strf("确定要加入『%s』吗？", alliance.name), [id = alliance.unionId] { toJionUionSure(id); });
}

ui::Widget* createRow(const UnionBean& alliance, int rank) {
  ui::Widget* row = ui::loadLayout("publish/union_rank_item.ExportJson");
  row->find("label_rank")->setText(std::to_string(rank));
  row->find("image_icon")->setPicture(alliance.emblem);
  row->find("label_lv")->setText(strf("Lv%d", alliance.level));
  row->find("label_unionname")->setText(alliance.name);
  row->find("label_acc")->setText(alliance.description);
  row->find("label_mamers")->setText(strf("%d/%d", alliance.memberCount, alliance.limitCount));
  row->find("label_zhanli")->setText(std::to_string(alliance.limitPower));
  // An id below 1 means the player has no alliance. The power needed is then coloured green if the
  // player reaches it and red if not; members of an alliance see the layout's own colours.
  if (ownUnion().unionId < 1) {
    const Color color = isStrongEnoughFor(alliance) ? Color{0, 255, 0} : Color{255, 0, 0};
    for (const char* label : {"label_zhanli_tip", "label_zhanli"}) row->find(label)->setColor(color);
  }
  row->find("btn_jion")->setActive(ownUnion().name.empty());
  // The row keeps a copy of the alliance, so a tap does not depend on the vector that the row was
  // built from.
  row->find("btn_jion")->onTap([alliance] { toJionUion(alliance); });
  return row;
}

// Shows the half-open range from first to end, replacing the rows before it. Positions count
// upwards, so y starts at the top and drops by one row before each is placed. For first 10 and end
// 13 the inner height is 204, the rows stand at 136, 68 and 0, and their ranks are 11, 12 and 13.
void toSelectPage4UnionRank(ui::ScrollView* view, const std::vector<UnionBean>& alliances, int first, int end) {
  logDebug("showcount:%d", end - first);
  view->clear();
  view->setInnerSize({view->getWidth(), static_cast<float>(end - first) * kRowHeight});
  float y = view->getInnerSize().height;
  for (int index = first; index < end; ++index) {
    y -= kRowHeight;
    view->add(createRow(alliances[static_cast<std::size_t>(index)], index + 1), {68, y}, 5);
  }
  view->scrollToStart();
}

}  // namespace

void requestUnionList(ui::Widget* panel) {
  panel->find("scrllo_0")->clear();
  showListWait();
  MyHttpConnection::getInstance()->getAllUnionByPage(1, UnionEventHandler::kListPageSize);
}

void showUnionList(ui::Widget* panel, std::vector<UnionBean> alliances) {
  // The count is taken before the vector is moved into the bound function below, after which its
  // size could no longer be relied on. That function owns the list and is given the first and end
  // index for each page.
  const int count = static_cast<int>(alliances.size());
  Pager{.back = panel->find("btn_union_last"),
        .next = panel->find("btn_union_next"),
        .count = count,
        .showRows =
            std::bind_front(toSelectPage4UnionRank, panel->find<ui::ScrollView>("scrllo_0"), std::move(alliances))}
      .showPage(0);
}

}  // namespace UnionWindow

/*
 * Builds the boards of the alliance war from layouts and fills them from the records passed in. A
 * board opens through a shared helper that clears the wait sign and whatever stands under the same
 * tag, so a new board takes the place of the old one while a question lies above it. Taps that
 * pick a room, seat or troop store the choice in scene.info, and the commands go out through the
 * scene. The callbacks hold the scene by reference, so it must outlive the widgets, which are its
 * descendants.
 */
#include "alliance/war/WarViews.h"

#include <algorithm>

#include "alliance/war/UnionFightScene.h"
#include "base/ArmyTile.h"
#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "framework/dialogs/Notices.h"
#include "framework/widgets/TouchPriority.h"
#include "shell/bridge/LumetNative.h"

namespace {

constexpr int kSeats = 10;
// Serves both as the index of the first name in kindName and as the kind that showChoice refuses
// to select by hand.
constexpr int kSpecialKind = 0;

// The removals come first because the new group takes the same tag. The returned root lives inside
// that group, so it must not be used after the close button has removed the group.
ui::Widget* open(UnionFightScene& scene, const char* layout, int tag, int priority, int z) {
  scene.removeChildByTag(UnionFightScene::kWaitTag);
  scene.removeChildByTag(tag);
  ui::TouchGroup* group = ui::TouchGroup::create(priority);
  scene.addChild(group, z, tag);
  ui::Widget* root = group->addCentred(layout);
  root->find("btn_close")->onTap([group] { group->removeFromParent(); });
  return root;
}

ui::Widget* openView(UnionFightScene& scene, const char* layout) {
  return open(scene, layout, UnionFightScene::kViewTag, TouchPriority::Widgets, 10);
}

using Cells = std::initializer_list<std::pair<const char*, std::string>>;

// A copy of the layout's hidden row, at the end of its list.
ui::Widget* addRow(ui::Widget* root, const char* model, Cells cells) {
  // The model stays untouched and hidden in the layout, so the next call can clone it again.
  ui::Widget* row = root->find(model)->clone();
  row->setActive(true);
  for (const auto& [name, text] : cells) row->find(name)->setText(text);
  root->find<ui::ListView>("list")->pushItem(row);
  return row;
}

std::string number(int value) { return std::to_string(value); }

const char* kindName(int kind) {
  static constexpr const char* kNames[] = {"特种部队", "轻型部队", "重甲部队", "空中部队"};
  // Kind 2 gives 重甲部队, while -1 or 4 falls back to the first name. This affects the caption alone:
  // showChoice tests the raw type, so an unknown kind can still be selected.
  return kind >= 0 && kind < std::ssize(kNames) ? kNames[kind] : kNames[kSpecialKind];
}

}  // namespace

void WarViews::showRanking(UnionFightScene& scene, const std::vector<RankInfo>& ranks) {
  ui::Widget* root = openView(scene, "publish/layout_ufight_ranks.ExportJson");
  for (const RankInfo& rank : ranks) {
    addRow(root, "btn_rank_item",
           {{"label_rank", number(rank.rank)},
            {"label_name", rank.userName},
            {"label_score", number(rank.score)},
            {"label_award", number(rank.award)},
            {"label_otheraward", number(rank.otheraward)}});
  }
  // A player who is not in the list gets its length followed by 以外, so 50 ranks read as 50以外.
  const auto own = std::ranges::find(ranks, LumetNative::userId(), &RankInfo::userId);
  root->find("label_own")->setText(own != ranks.end() ? number(own->rank) : strf("%d%s", ranks.size(), "以外"));
}

void WarViews::showRooms(UnionFightScene& scene, const std::vector<RoomBean>& rooms) {
  ui::Widget* root = openView(scene, "publish/layout_ufight_room.ExportJson");
  for (const RoomBean& room : rooms) {
    // The time is split into minutes and two-digit seconds: 125 shows as 2:05.
    ui::Widget* row = addRow(root, "btn_room_item",
                             {{"label_name", room.roomname},
                              {"label_ccount", number(room.ccount)},
                              {"label_maxcount", strf("/%d", room.dcount)},
                              {"label_time_tip", room.dtag == 0 ? "准备中" : "已开战"},
                              {"label_time", strf("%d:%02d", room.time / 60, room.time % 60)},
                              {"label_tip", strf("%d人观看", room.lookaccout)}});
    // The id is copied because the rooms are only borrowed for this call. It goes into scene.info
    // before the send, as sendHttpConnect is handed nothing but the action.
    const auto enter = [&scene, id = room.roomId](WarAction action) {
      scene.info.roomId = id;
      scene.sendHttpConnect(action);
    };
    row->find("btn_look")->onTap([enter] { enter(WarAction::Watch); });
    row->find("btn_join")->onTap([&scene, enter] {
      // A negative creatorId means that no troop is chosen yet. Joining needs one, watching does
      // not.
      scene.info.creatorId < 0 ? MyUtil::addWaringLayer("请选择参战的兵种！！！") : enter(WarAction::Seats);
    });
  }
  root->find("btn_show")->onTap([&scene] { scene.sendHttpConnect(WarAction::Ranking); });
  root->find("btn_start")->onTap([&scene] { scene.sendHttpConnect(WarAction::Start); });
  root->find("btn_rechiose")->onTap([&scene] { scene.sendHttpConnect(WarAction::RoomList); });
  root->find("btn_creatorchioce")->onTap([&scene] { showChoice(scene, scene.info.choices); });
}

void WarViews::showSeats(UnionFightScene& scene, const std::vector<RoomRole>& seats) {
  ui::Widget* root = openView(scene, "publish/layout_ufightroom.ExportJson");
  // Positions count from 1, matching the two-digit widget names btn_user01 to btn_user10. A taken
  // seat is dimmed and gets no tap handler here.
  for (int position = 1; position <= kSeats; ++position) {
    ui::Widget* seat = root->find(strf("btn_user%02d", position));
    if (const auto taken = std::ranges::find(seats, position, &RoomRole::position); taken != seats.end()) {
      root->find(strf("lab_user%02d", position))->setText(taken->userName);
      seat->setDimmed(true);
      continue;
    }
    seat->onTap([&scene, position] {
      scene.info.position = position;
      scene.sendHttpConnect(WarAction::TakeSeat);
    });
  }
}

void WarViews::showResults(UnionFightScene& scene, const std::vector<RoomResultBean>& results) {
  ui::Widget* root = openView(scene, "publish/layout_ufight_results.ExportJson");
  for (const RoomResultBean& result : results) {
    addRow(root, "btn_roomresult_item",
           {{"label_rank", number(result.rank)},
            {"label_name", result.userName},
            {"label_score", number(result.result)},
            {"label_result", result.rank == 1 ? "胜利" : "参战"},
            {"label_sq", result.sq},
            {"label_award", number(result.award)},
            {"label_otheraward", number(result.otheraward)}});
  }
}

void WarViews::showChoice(UnionFightScene& scene, const std::vector<UfCreator>& types) {
  ui::Widget* root = openView(scene, "publish/layout_ufightchoice.ExportJson");
  auto* list = root->find<ui::ListView>("list");
  for (const UfCreator& type : types) {
    // The tile's level and number captions are reused below for the troop's name and kind.
    ui::Widget* item = list->pushItem(createArmyTile(type.creatorId, 1, 1));
    item->find("lab_lv")->setText(type.creatorName);
    item->find("lab_num")->setText(kindName(type.type));
    ui::Widget* button = item->find("btn_base_bing");
    button->setFocused(type.creatorId == scene.info.creatorId);
    // The description appears even for the special kind, but the early return then leaves both the
    // stored choice and the highlight as they were. The record is captured by value, since the
    // handler runs after this call has ended.
    button->onTap([&scene, root, list, type, item] {
      root->find("btmShow")->setText(type.showText);
      if (type.type == kSpecialKind) return MyUtil::addWaringLayer("特殊兵种只能通过随机方式获取");
      scene.info.creatorId = type.creatorId;
      for (ui::Widget* other : list->getWidgets()) other->find("btn_base_bing")->setFocused(other == item);
    });
  }
  root->find("btn_rand")->onTap([&scene] {
    scene.unionFightView("每日免费随机兵种为3次\n是否随机？", WarAction::DrawFree);
  });
  root->find("btn_sure")->onTap([&scene] {
    if (scene.info.creatorId < 0) return MyUtil::addWaringLayer("你尚未选取任何兵种");
    scene.unionFightView("选择好兵种后必须参加一次战斗", WarAction::ConfirmChoice);
  });
}

// Its own tag lets the question stay open together with a board, and a second question replaces
// the first. Here btn_sure runs just the callback, so closing after an answer is up to onSure.
void WarViews::showQuestion(UnionFightScene& scene, std::string_view question, Callback onSure) {
  ui::Widget* root = open(scene, "publish/layout_ufight_tip.ExportJson", UnionFightScene::kTipTag, -528, 808);
  root->find("text_show")->setText(question);
  root->find("btn_sure")->onTap(std::move(onSure));
}

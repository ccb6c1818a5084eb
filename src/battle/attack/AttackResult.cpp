/*
 * Fills the result frame of an attack with the loot, the troops used and a field for the note to
 * the defender. The list of troops is prepared separately: the player's own are filtered, and the
 * allies' deployments are grouped and put behind them. Filling the frame lays its parts out from
 * top to bottom and hands back the note field, so that the caller can read or watch it.
 */
#include "battle/attack/AttackResult.h"

#include <algorithm>
#include "battle/BattleNote.h"
#include "battle/MyDeployButton.h"
#include "battle/ResultFrame.h"
#include "battle/TroopTile.h"
#include "data/MyGameInfo.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphLabels.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TouchPriority.h"

namespace {

constexpr ResultFrame::LootRowLayout kLootRow{.rule = 20, .icon = -130, .amount = 150};

void addUsedArmyTable(ResultFrame& frame, const std::vector<DeployedTroops>& troops) {
  constexpr Size kCell{70, 70};
  constexpr float kWidth = 400;
  constexpr int kFitting = 5;

  const int count = static_cast<int>(troops.size());
  // Captures its own copy of the troops, because the table may ask for cells after this function
  // has returned.
  const auto fill = [troops](TableViewCell& cell, int index) {
    cell.addAnchored(TroopTile::createWithCount(troops[index]), Anchor::BottomLeft, {})->setScale(0.65F);
  };
  auto* table = TableView::create({kWidth, kCell.height}, ScrollDirection::Horizontal,
                                  {.count = [count] { return count; }, .cellSize = kCell, .fill = fill});
  // Ahead of the frame's shield, or it could never be scrolled.
  table->setTouchPriority(TouchPriority::Result - 1);
  // Five cells take 350 of the 400 wide table, while a sixth would make 420, so scrolling starts
  // there.
  table->setTouchEnabled(count > kFitting);
  // Centres the cells while they fit and the whole table when they don't: three cells start 105
  // left of the middle, eight start 200 left of it.
  frame.add(table, winCenter() - Point{std::min(static_cast<float>(count) * kCell.width, kWidth) / 2, 100});
  table->reloadData();
}

}  // namespace

TextField* addNoteField(ResultFrame& frame, bool won) {
  constexpr Color kInk{254, 185, 0};
  constexpr Size kBox{531, 56};

  // The text is the prompt followed by the note saved for this outcome, as victories and defeats
  // have separate notes.
  TextField* field = TextField::create(strf("【点击此处更改留言】%s", BattleNote::saved(won)), 22, {kBox.width, 100});
  field->setColor(kInk);
  field->setPlaceholderColor(kInk);

  // The box drawn behind the text is a menu item of its own, and a tap on it gives the field the
  // focus.
  MenuItem* displayIME = frame.getMenu()->add(MenuItem::create(guarded(field, &TextField::focus)), {0, -105});
  displayIME->setContentSize(kBox);
  displayIME->add(createBlock(Color::Black, kBox, 150), kBox.center());
  return frame.addAnchored(field, Anchor::Left, winCenter() - Point{267, 155});
}

std::vector<DeployedTroops> getUsedArmyArray(std::vector<DeployedTroops> own) {
  // Types of which none were sent out would otherwise show as "/0".
  std::erase_if(own, [](const DeployedTroops& troops) { return troops.count <= 0; });

  std::vector<DeployedTroops> allied;
  for (Object* deployment : MyGameInfo::getInstance()->reinforceUsedArmies) {
    // Everything in this list must be a deploy button, since its card tells the type and level.
    const CreatorInfoBean& card = as<MyDeployButton>(deployment)->getCard();
    // Two deployments of type 7 at level 3 and one at level 4 become two entries, with counts 2
    // and 1.
    const auto group = std::ranges::find_if(allied, [&card](const DeployedTroops& troops) {
      return troops.cardId == card.getCardId() && troops.level == card.getLevel();
    });
    if (group == allied.end()) {
      allied.push_back({card.getCardId(), 1, card.getLevel()});
    } else {
      ++group->count;
    }
  }
  // The groups are not merged with the player's own, so a type that both sent appears twice.
  own.insert(own.end(), allied.begin(), allied.end());
  return own;
}

TextField* fillAttackResult(ResultFrame& frame, const AttackResult& result) {
  frame.addCaption("合计掠夺资源:", Anchor::Left, {-265, 126});
  // The gift picture needs both a victory and an icon; a defeat shows none even if an icon is set.
  if (result.won && !result.giftIcon.empty()) frame.add(Sprite::create(result.giftIcon), winCenter() + Point{230, 40});

  frame.addLootRow(92, ResourceType::kIron, Digits::kNumber6.label(result.iron), kLootRow);
  frame.addLootRow(46, ResourceType::kOil, ResultFrame::createOilBalance(result.oilBalance), kLootRow);
  AtlasLabel* glory = Digits::kNumber6.label(result.glory);
  glory->setColor(ResultFrame::kGainColor);
  frame.addLootRow(0, ResourceType::kGlory, glory, kLootRow);

  frame.addCaption("派兵:", Anchor::Left, {-265, -65});
  addUsedArmyTable(frame, result.troops);
  return addNoteField(frame, result.won);
}

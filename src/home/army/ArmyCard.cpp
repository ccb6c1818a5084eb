/*
 * Builds the cards of the army list and keeps their locked look in step with the player's data. A
 * card is locked while its experience is 0; refresh swaps in the card now held and lifts the grey
 * once that has experience.
 */
#include "home/army/ArmyCard.h"

#include <algorithm>

#include "data/MyGameInfo.h"
#include "data/PlayerRules.h"
#include "engine/scene/Sprite.h"

std::vector<MenuItem*> ArmyCard::createAll(int armyGroup, const TapHandler& onTap) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  std::vector<const UnitBean*> units;
  for (const UnitBean* unit : player.unitBeans) {
    if (unit->listed) units.push_back(unit);
  }
  std::ranges::stable_sort(units, {}, &UnitBean::unlockRequirement);
  for (CreatorInfoBean* card : player.creatorInfoBeans) {
    UnitBean* unit = player.findUnitBean(card->getCardId());
    if (!unit) continue;
    // The ArmyCard constructor takes its unit from the card's creator, so this link is set before
    // cards are made below.
    card->setCreator(unit);
    // Unlisted types are added after the sort, so they stay behind the listed ones.
    if (!unit->listed && card->getExperience() != 0) units.push_back(unit);
  }

  std::vector<MenuItem*> cards;
  for (const UnitBean* unit : units) {
    if (armyGroup != 0 && unit->armyGroup != armyGroup) continue;
    CreatorInfoBean* held = MyUtil::getCreatorInfoBeanByCardId(unit->cardId);
    // A type without a held card gets a new one, so that it still appears in the list.
    cards.push_back(make<ArmyCard>(held ? held : CreatorInfoBean::create(unit->cardId), onTap));
  }
  return cards;
}

ArmyCard::ArmyCard(CreatorInfoBean* card, const TapHandler& onTap)
    : MyUnitCard(card, [this, onTap] { onTap(this); }), unit_(card->getCreator()) {
  if (isLocked()) showLocked();
}

void ArmyCard::refresh() {
  if (CreatorInfoBean* held = MyUtil::getCreatorInfoBeanByCardId(unit_->cardId)) setCard(held);
  if (padlock_ && !isLocked()) showUnlocked();
}

void ArmyCard::showLocked() {
  for (Node* child : getChildren()) {
    trueColors_.emplace_back(child, child->getColor());
    // Black print stays black.
    if (child->getColor() != Color::Black) child->setColor({100, 100, 100});
  }
  getChildByTag(kLevelTag)->setVisible(false);
  // Added after the loop, so the padlock is neither greyed nor recorded among the true colours.
  padlock_ = add(Sprite::create("ui/lock.png"), {40, 80}, 20);
  padlock_->setOpacity(180);
}

void ArmyCard::showUnlocked() {
  // The exchange empties the list, which also releases its references to the children.
  for (const auto& [child, color] : std::exchange(trueColors_, {})) child->setColor(color);
  getChildByTag(kLevelTag)->setVisible(true);
  padlock_->removeFromParent();
  padlock_.reset();
}

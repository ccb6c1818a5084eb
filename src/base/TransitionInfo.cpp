// The action buttons of all home buildings.

#include <algorithm>
#include <stdexcept>

#include "base/BaseCodes.h"
#include "base/BaseHost.h"
#include "base/CollectState.h"
#include "base/MyBuilding.h"
#include "base/PlacingStates.h"
#include "base/RuinStates.h"
#include "base/WallStates.h"
#include "data/rules/Codes.h"
#include "engine/core/Format.h"
#include "framework/widgets/MyMenuItem.h"
#include "shell/i18n/I18nSetting.h"

namespace {

using namespace BuildingInput;
using BuildingStateId::kCancelled, BuildingStateId::kUnbuilt, BuildingStateId::kWorking;

// The operation is a template argument, so each use becomes a plain function with the one
// signature that the table needs.
template <void (MyBuilding::*kOperation)()>
void onBuilding(MyBuilding& building, MyMenuItem& /*button*/) {
  (building.*kOperation)();
}

// The state may leave the machine on the way.
template <class State, void (State::*kOperation)()>
void onState(MyBuilding& building, MyMenuItem& /*button*/) {
  // The reference keeps the state alive until its operation returns, even if that deletes it from
  // the building. If the building is by now in a state of another type, the press does nothing.
  if (const Ref<State> state = as<State>(building.getCurrentState())) (state.get()->*kOperation)();
}

// For a button that works once each time its bar is shown.
template <class State, void (State::*kOperation)()>
void onceOnState(MyBuilding& building, MyMenuItem& button) {
  // The argument has the same sense as in ContinueState::showAllTransition, where true means that
  // there is something to combine: false spends the button. This comes before the operation,
  // because combining and splitting remove the building itself.
  button.setDisabled(false);
  onState<State, kOperation>(building, button);
}

void upgrade(MyBuilding& building, MyMenuItem& /*button*/) { building.updateLevel(); }

void conscript(MyBuilding& building, MyMenuItem& /*button*/) {
  // Without a host the press does nothing.
  if (BaseHost* host = building.getHost()) host->toConscriptionCallbackWait();
}

// Each input has one row, and the first match would win. The inputs also drive the state machine:
// the kRepair button opens the dialog, and the confirmed repair passes the same kRepair to
// changeState.
constexpr TransitionInfo kButtons[] = {
    {kBuild, kWorking, "build.png", false, onState<UnfinishedState, &UnfinishedState::changeIdCallBack>},
    {kCancel, kCancelled, "cancel.png", false,
     onState<ReadyToBuildFromStorage, &ReadyToBuildFromStorage::cancelCallBack>},
    {kConfirm, kUnbuilt, "buildsure.png", false,
     onState<ReadyToBuildFromStorage, &ReadyToBuildFromStorage::toBuildCallback>},
    {kRepair, kWorking, "repair.png", false, onState<RepairState, &RepairState::RepairCallBack>},
    {kCollect, kWorking, "collect.png", true, onceOnState<CollectState, &CollectState::doCollectPlaysfx>},
    {kCombine, kWorking, "combine.png", true, onceOnState<ContinueState, &ContinueState::toCombineCallBack>},
    {kSplit, kWorking, "split.png", true, onceOnState<SplitState, &SplitState::toSplitCallBack>},
    {kInfo, kWorking, "info.png", true, onBuilding<&MyBuilding::infoCallBack>},
    {kUpgrade, kWorking, "update.png", true, upgrade},
    {kConscription, kWorking, "conscription.png", true, conscript},
    {kReinforce, kWorking, "normalButtonReinforce.png", true, onBuilding<&MyBuilding::toReinforceCallBack>},
    {kUnion, kWorking, "normalButtonUnion.png", true, onBuilding<&MyBuilding::navigationToUnionCallBack>},
    {kGarrison, kWorking, "stationArmy.png", true, onBuilding<&MyBuilding::displayStationArmyLayer>},
};

}  // namespace

// The reference stays valid for the whole run, since the table is static. A new input needs a row
// before a bar asks for its button, or this throws.
const TransitionInfo& TransitionInfo::of(int input) {
  const auto* found = std::ranges::find(kButtons, input, &TransitionInfo::input);
  if (found == std::end(kButtons)) throw std::invalid_argument(strf("the input %d has no button", input));
  return *found;
}

MyMenuItem* TransitionInfo::getButton(MyBuilding& building) const {
  Sprite* back = Sprite::create("normalButtonBack.png");
  // Pictures with text in them are looked up through localPicture; the others are used under their
  // plain name.
  back->add(Sprite::create(localised ? localPicture(icon) : icon), back->getContentSize().center());
  back->setCascadeColor(true);
  // The handler is copied into the closure, so the button does not depend on this object. The cast
  // holds because the item that is pressed is the one created here.
  MyMenuItem* button = MyMenuItem::create(back, guarded(&building, [&building, press = press](MenuItem* pressed) {
                                            press(building, static_cast<MyMenuItem&>(*pressed));
                                          }));
  // The tag carries the input, which tells the buttons of a bar apart.
  button->setTag(input);
  return button;
}

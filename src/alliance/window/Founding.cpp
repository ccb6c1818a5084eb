// The panel on which a player founds an alliance. What has been entered lives in its widgets.

#include "alliance/window/UnionWindow.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace UnionWindow {
namespace {

// Emblems are numbered from 1. The number picks the button and also forms the picture name sent to
// the server, such as unionEmblem3.png.
constexpr int kEmblems = 4;
constexpr int kPowerStep = 500;

// The price is a pointer to a member, so it is read from the player's current arguments both when
// shown and when checked.
struct Cost {
  int type;
  int ServerArgs::*price;
  const char* label;
  const char* shortage;
};

// The order decides which shortage is reported when several resources fall short: iron, then
// glory, then diamond.
constexpr Cost kCosts[] = {
    {ResourceType::kIron, &ServerArgs::createUnionExpendIron, "label_steel", "资源『钢铁』不足,无法创建联盟"},
    {ResourceType::kGlory, &ServerArgs::createUnionExpendGlory, "label_honor", "资源『功勋』不足,无法创建联盟"},
    {ResourceType::kDiamond, &ServerArgs::createUnionExpendDiamond, "label_zuan", "资源『钻石』不足,无法创建联盟"},
};

ui::Widget* emblemButton(const ui::Widget* panel, int number) { return panel->find(strf("unionEmblem%d", number)); }

// Shows the chosen emblem in full colour and greys the others. The number is kept as user data on
// scroll_badge, where toCreateUnion picks it up.
void selectunionEmblem(const ui::Widget* panel, int chosen) {
  for (int number = 1; number <= kEmblems; ++number) {
    emblemButton(panel, number)->setColor(number == chosen ? Color{255, 255, 255} : Color{100, 100, 100});
  }
  panel->find("scroll_badge")->setUserData(chosen);
}

// The label's text is itself the value. The limit is tested before the step: 9500 passes and
// becomes 10000, where the next step up is refused. The result stays between 0 and 10000 as long
// as the label holds a multiple of kPowerStep.
void managepower(ui::Widget* label, int step) {
  const int power = Decimal::toInt(label->getText());
  if (step > 0 && power > 9999) return MyUtil::addWaringLayer("最高战斗力限制10000");
  if (step < 0 && power <= 0) return MyUtil::addWaringLayer("最低战斗力限制0");
  label->setText(std::to_string(power + step));
}

void toCreateUnion(const ui::Widget* panel) {
  const MyGameInfo& player = *MyGameInfo::getInstance();
  for (const Cost& cost : kCosts) {
    // Having exactly the price is enough. The first shortage ends the call before anything is
    // sent.
    if (player.getResource(cost.type) < static_cast<float>(player.args.*cost.price)) {
      return MyUtil::addWaringLayer(cost.shortage);
    }
  }
  MyHttpConnection* connection = MyHttpConnection::getInstance();
  connection->sendCreateUnionCmd(
      panel->find("union_unionname_input")->getText(), panel->find("union_unionacc_input")->getText(),
      strf("unionEmblem%d.png", panel->find("scroll_badge")->getUserData()), panel->find("label_zhanli")->getText());
  connection->readUnionByMovraId();
}

}  // namespace

void toCreateUnionPanel(ui::Widget* root) {
  using UnionDialogs::onClick;
  playClick();
  root->find("panel_content_rank")->setActive(false);
  ui::Widget* panel = root->find("panel_content_createunion");
  panel->setActive(true);

  for (int number = 1; number <= kEmblems; ++number) {
    onClick(emblemButton(panel, number), [panel, number] { selectunionEmblem(panel, number); });
  }
  // Gives scroll_badge a valid number from the start, so founding works even if the player never
  // taps an emblem.
  selectunionEmblem(panel, 1);
  for (const Cost& cost : kCosts) {
    panel->find(cost.label)->setText(std::to_string(MyGameInfo::getInstance()->args.*cost.price));
  }
  ui::Widget* power = panel->find("label_zhanli");
  onClick(panel->find("btn_add"), [power] { managepower(power, kPowerStep); });
  onClick(panel->find("btn_sub"), [power] { managepower(power, -kPowerStep); });
  onClick(panel->find("btn_union_create"), [panel] { toCreateUnion(panel); });
}

}  // namespace UnionWindow

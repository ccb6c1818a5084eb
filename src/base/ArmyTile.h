#pragma once

#include <string_view>

namespace ui {
class Widget;
}

// Some troops of one type, as the liaison centre and the sending of reinforcements list them. It is placed by its
// lower-left corner, and holds the button "btn_base_bing".
ui::Widget* createArmyTile(int cardId, int level, int count);
void setArmyTileCount(ui::Widget& tile, int count);
// Fills a layout's "troopSlot"; with no troops it is blank.
void showTroopSlot(const ui::Widget& slot, int cardId, std::string_view level, int count);

#pragma once

namespace ui {
class Widget;
}

// Some troops of one type, as the liaison centre and the sending of reinforcements list them. It is placed by its
// lower-left corner, and holds the button "btn_base_bing".
ui::Widget* createArmyTile(int cardId, int level, int count);
void setArmyTileCount(ui::Widget& tile, int count);

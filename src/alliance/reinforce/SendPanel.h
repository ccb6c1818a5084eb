#pragma once

struct ReinforceRequestBean;

namespace ui {
class Widget;
}

namespace ReinforceEventHandler {

// Opens the panel on which troops are picked for that ally. Nothing leaves the army until they are sent.
void reinforceToOthers(const ReinforceRequestBean& request);
// The bar and the figures of a layout's "panel_progress".
void showFill(const ui::Widget& layout, int used, int capacity);

}  // namespace ReinforceEventHandler

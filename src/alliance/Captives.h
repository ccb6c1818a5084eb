#pragma once

struct TQMessage;

namespace ui {
class Widget;
}

// The alliance's captive centre. It is complete, but its tab does not open it yet.
namespace Captives {

// Fills a panel of the alliance window.
void assembleUnionCaptivePanel(ui::Widget& host);
// Takes the replies to the centre's three requests, and no other.
void onReply(const TQMessage& reply);
// The window of the player's own captives.
void showMyCaptive();
// Into the battle that frees the captive of this tag. No button leads there yet.
void toRescure(int captiveTag);

}  // namespace Captives

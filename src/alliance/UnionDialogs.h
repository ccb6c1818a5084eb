#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace ui {
class Widget;
}

// How the alliance's screens open, ask and refuse. Everything here goes on the running scene.
namespace UnionDialogs {

inline constexpr int kPriority = -524;
inline constexpr int kFrontPriority = -530;
inline constexpr int kNoTag = -1;

// A layout, and where its touch group goes.
struct Group {
  const char* layout;
  int tag = kNoTag;
  int priority = kPriority;
  int z = 9;
};

// Shows the layout, centred, and gives its root. A "btn_close" in it clicks and closes it.
ui::Widget* open(const Group& group);
// The root of a tagged group, or null while it is not open.
ui::Widget* find(const Group& group);
void close(const Group& group);
// Closes the group that holds this widget.
void close(ui::Widget* widget);

// A tap that clicks first. With a key, the button also gets that localised title.
void onClick(ui::Widget* button, Callback action);
void onClick(ui::Widget* button, std::string_view titleKey, Callback action);

void showTip(std::string_view text);
// The same; once the tip is acknowledged, `afterwards` runs.
void showTip(std::string_view text, Callback afterwards);
// Confirming closes the question before the action runs.
void confirm(std::string_view question, Callback action);
// A red line with the error sound.
void refuse(std::string_view warning);

}  // namespace UnionDialogs

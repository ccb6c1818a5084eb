#pragma once

#include "engine/core/Geometry.h"

class Layer;
class Node;
class StartScene;

// The window that the battle records and the rankings share. It shows one tab's content at a time.
namespace RecordDialog {

inline constexpr Size kSize{757, 536};
// Of the frame, from the window's centre.
inline constexpr Point kOffset{40, 0};

// Without content or side tabs.
Layer* open(StartScene* scene);
bool isOpen(StartScene* scene);
// Null while the window is closed or empty.
Node* getContent(StartScene* scene);
// Replaces the open window's content; null empties it.
void setContent(StartScene* scene, Node* content);

}  // namespace RecordDialog

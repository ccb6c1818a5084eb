#pragma once

#include <string_view>

#include "engine/scene/MenuItem.h"

class Label;
class TextField;
struct SeverInfoBean;

// The small parts that the login screens share.
namespace LoginPieces {

inline constexpr Color kChosenColor{255, 222, 0};
inline constexpr Color kPassedOverColor{155, 155, 155};
// Of the server's name within a line or a row.
inline constexpr int kNameTag = 1000;

// The server's state in its own colour.
Label* createStateWord(const SeverInfoBean& server);
// The arrow that says that a list goes on. It bobs the way it points.
Node* createMoreArrow(bool up);
// A picture that shrinks when pressed, drawn and touched at the given scale.
MenuItem* createScaledButton(std::string_view picture, float scale, MenuCallback onTap);
// The box behind a text field; a tap on it opens the keyboard.
MenuItem* createEditBox(TextField* field, float scale);
// "ID:" and the nickname last used on the server, centred on the node's origin; empty when there is none.
Node* createNicknameLine(const SeverInfoBean& server);

// Drops the list from the window's top with a metal board in it, and gives the board: a layer raised by 250 points.
Node* dropBoard(Node* list);
// The list's way back up.
Action* raiseBoard();

}  // namespace LoginPieces

#pragma once

#include <string_view>

// What a name that other players see may hold.
namespace Names {

// The refusal of a nickname that fails hasControlCharacter.
inline constexpr char kNicknameWithControls[] = "昵称中不能有控制字符";

// Whether the text holds a control character (U+0000 to U+001F, U+007F to U+009F) or a control of the direction of
// writing (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069). A name with one could end early where it is read as a
// C string, break the lines that show it, or turn the text after it around and so pose as another name.
bool hasControlCharacter(std::string_view text);

}  // namespace Names

#pragma once

#include <string>
#include <string_view>

// The words that an attacker leaves for the defender. The last note of each outcome is remembered and used again.
namespace BattleNote {

std::string saved(bool won);
// Sends what was typed, or the saved note for a text that is empty or too long. A filtered word sends nothing: it gives
// a warning, and false.
bool send(bool won, std::string_view typed = {});

}  // namespace BattleNote

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pushes that only change the player state. Bad JSON changes nothing.
namespace MyJsonUtil {

// "args": the server's prices and rates. One that is missing becomes 0.
void parseManoeuvrePriceAndLeaveCount(std::string_view text);
// "settings": whether the portrait and the flag may be changed.
void parseSetting(std::string_view text);
// "resourceChange": an amount to add, or for experience the new total.
void parseResourceChange(std::string_view text);
// "diamond": the new totals after a purchase. Gives whether it was the player's first.
bool parseChargeInfo(std::string_view text);

// "filterArray": replaces the filter words unless it holds none. Gives whether the text was JSON.
bool parseFilterArray(std::string_view text);
bool parseFilterArray(std::string_view text, std::vector<std::string>& words);

// "match" at home: the player's base was attacked. Gives whether the attacker broke its shield.
bool parsePushMatch(std::string_view text);
// "match" during a battle: takes the attacker's loot off the stock.
void parseMatchInBattle(std::string_view text);

}  // namespace MyJsonUtil

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Action;
struct Animation;

// Helpers for texts, numbered animations and sprite sheets.
namespace TQUtil {

// Texts

// The whole asset; empty when it is missing.
std::string readFile(std::string_view path);
// Cuts at every one of the delimiters and keeps empty pieces. The empty text has no pieces.
std::vector<std::string> Split(std::string_view text, std::string_view delimiters);
// Cuts at the delimiter until a piece would be empty; what is left then is the last piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
bool containStr(std::string_view text, std::string_view part);
bool strStartsWith(std::string_view text, std::string_view prefix);
bool strEndsWith(std::string_view text, std::string_view suffix);
// True for the empty text.
bool isDigit(std::string_view text);
// Only ASCII letters and digits, and at least one.
bool checkWordandNum(std::string_view text);
// Of a name that ends in ".png", the part before its first dot; any other name whole.
std::string pictureBaseName(std::string_view name);

// Breaks the text into lines as wide as `width` ideographs.
std::string insertNewline(std::string_view text, int width);
// How many breaks the last insertNewline made.
int colNum();

// Hours, minutes and seconds.
std::array<int, 3> calculateSecondTime(int seconds);
// The wall clock in milliseconds.
int64_t getCurrentTime();

std::string transCharVectorToString(const std::vector<char>& bytes);
std::string WStrToUTF8(std::u32string_view text);
// Also replaces the occurrences that a replacement brings about, unless `to` holds `from` itself.
void replace_all(std::string& text, std::string_view from, std::string_view to);
// One pass from left to right.
void replace_distinct(std::string& text, std::string_view from, std::string_view to);

// Animations (engine/actions/Animate.h)

// The loaded frames "name (0).png" onward; with `backAndForth`, all of them again in reverse.
Animation initAction(std::string_view name, float frameDelay, bool backAndForth = false);
// Turns a unit card over.
Action* flipFX(bool toBackSide);

// Sprite sheets

// Loads a sheet at once. False, and logged, when it cannot be loaded.
bool loadResourceUtilSucc(std::string_view directory, std::string_view sheet, std::string_view texture);
// The same by whole paths; always true.
bool loadResourceUtilSucc(std::string_view sheet, std::string_view texture);
void loadBuildingsResource();

// Keep frames through releaseAllUnusedResource: those of one sheet, or all that are loaded.
void retainSpriteFramesFromFile(std::string_view directory, std::string_view sheet);
void retainCacheResource();
// Stops every action, forgets the cached layouts, and drops the frames and textures that nothing shows.
void releaseAllUnusedResource();

// Queue sheets with ResourceUtil, to be released at the next scene change: effects, troop portraits, troops.
void addSfxResource();
void addSoldierBPResource();
void addSoldierResource();

}  // namespace TQUtil

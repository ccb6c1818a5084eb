#pragma once

#include "engine/platform/Audio.h"

// The sounds that many screens share.
namespace Sound {
inline constexpr char kClick[] = "sounds/sfx_click.mp3";
inline constexpr char kWin[] = "sounds/sfx_win.mp3";
inline constexpr char kLose[] = "sounds/sfx_lose.mp3";
inline constexpr char kHomeMusic[] = "sounds/bgm_startScene.mp3";
inline constexpr char kBattleMusic[] = "sounds/bgm_battleScene.mp3";

// The settings keys of the two switches.
inline constexpr char kMusicSwitch[] = "openBackgroudMusic";
inline constexpr char kEffectsSwitch[] = "openMusicEffect";
}  // namespace Sound

inline void playClick() { Audio::playEffect(Sound::kClick); }

#pragma once

#include <string>
#include <string_view>

// Background music and sound effects, by asset name. Until the host opens a device, and when there is none, all of
// this works in silence.
namespace Audio {
// Returns whether there is a device.
bool openDevice();
// Stops everything and gives the device back.
void shutDown();

void preloadMusic(std::string_view name);
// Replaces the music that is playing.
void playMusic(std::string_view name, bool loop = false);
void stopMusic();
void pauseMusic();
void resumeMusic();
// Empty when the music is stopped.
const std::string& currentMusic();
bool isMusicPaused();

void preloadEffect(std::string_view name);
void playEffect(std::string_view name);
void stopEffects();
void pauseEffects();
void resumeEffects();
// The effect asked for last.
const std::string& lastEffect();

// From 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
float musicVolume();
float effectsVolume();
}  // namespace Audio

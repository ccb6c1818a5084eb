#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kEveryVoice = -1;
// Fifty rifles that fire in one frame must not be fifty times as loud, nor take every voice.
constexpr int kVoicesPerEffect = 3;

// Decoded sounds by name. One that is missing or damaged is reported once and stays null.
template <class Sound, Sound* (*decode)(const char*), void (*dispose)(Sound*)>
class SoundCache {
 public:
  Sound* get(std::string_view name, bool audible) {
    auto entry = sounds_.find(name);
    if (entry == sounds_.end()) entry = sounds_.emplace(name, Owner(load(name, audible), dispose)).first;
    return entry->second.get();
  }

  void clear() { sounds_.clear(); }

 private:
  using Owner = std::unique_ptr<Sound, void (*)(Sound*)>;

  static Sound* load(std::string_view name, bool audible) {
    const auto path = Assets::find(name);
    Sound* sound = path && audible ? decode(path->c_str()) : nullptr;
    if (!path || (audible && !sound)) reportMissing("file", name);
    return sound;
  }

  std::map<std::string, Owner, std::less<>> sounds_;
};

// The mixer leaks a file that it was told to close when it cannot decode it.
Mix_Chunk* decodeEffect(const char* path) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
  return file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr;
}

struct Mixer {
  ~Mixer() { close(); }

  void close() {
    // Freeing a sound stops it first.
    effects.clear();
    tunes.clear();
    music.clear();
    if (!std::exchange(open, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void applyVolumes() const {
    if (!open) return;
    Mix_VolumeMusic(static_cast<int>(musicVolume * MIX_MAX_VOLUME));
    Mix_Volume(kEveryVoice, static_cast<int>(effectsVolume * MIX_MAX_VOLUME));
  }

  bool open = false;
  bool musicPaused = false;
  float musicVolume = 1;
  float effectsVolume = 1;
  std::string music;
  std::string lastEffect;
  SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tunes;
  SoundCache<Mix_Chunk, decodeEffect, Mix_FreeChunk> effects;
};

Mixer& mixer() { return *singleton<Mixer>(); }

int voicesPlaying(const Mix_Chunk* effect) {
  int count = 0;
  for (int voice = 0; voice < kVoices; ++voice) count += Mix_Playing(voice) && Mix_GetChunk(voice) == effect;
  return count;
}

// Without a sound card, ALSA prints a page of errors to the terminal while SDL looks for a device, which reads like a
// failure of the game. They are silenced for that search alone: the game says itself that it plays without sound.
// SDL loads the library at run time, so it is reached the same way here, and left alone where it is missing.
class QuietSoundLibrary {
 public:
  QuietSoundLibrary() {
#ifdef __linux__
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    setHandler_ = library_ ? reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler")) : nullptr;
    if (setHandler_) setHandler_(ignore);
#endif
  }
  ~QuietSoundLibrary() {
#ifdef __linux__
    if (setHandler_) setHandler_(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
#endif
  }
  QuietSoundLibrary(const QuietSoundLibrary&) = delete;
  QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

 private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(Handler);

  static void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

bool Audio::openDevice() {
  if (mixer().open) return true;
  const QuietSoundLibrary quiet;
  // Without XDG_RUNTIME_DIR no sound server of a desktop session can be reached, and looking for one leaves folders
  // in the home and in /tmp: the sound card is asked directly, unless the player chose a driver.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    mixer().close();  // forgets the sounds that were only looked for
    mixer().open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!mixer().open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!mixer().open) {
    logInfo("no sound device; playing without sound");
    return false;
  }
  Mix_AllocateChannels(kVoices);
  mixer().applyVolumes();
  return true;
}

void Audio::shutDown() { mixer().close(); }

void Audio::preloadMusic(std::string_view name) { mixer().tunes.get(name, mixer().open); }

void Audio::playMusic(std::string_view name, bool loop) {
  stopMusic();
  mixer().music = name;
  if (Mix_Music* tune = mixer().tunes.get(name, mixer().open)) Mix_PlayMusic(tune, loop ? -1 : 1);
}

void Audio::stopMusic() {
  resumeMusic();
  mixer().music.clear();
  if (mixer().open) Mix_HaltMusic();
}

void Audio::pauseMusic() {
  mixer().musicPaused = true;
  if (mixer().open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  mixer().musicPaused = false;
  if (mixer().open) Mix_ResumeMusic();
}

const std::string& Audio::currentMusic() { return mixer().music; }

bool Audio::isMusicPaused() { return mixer().musicPaused; }

void Audio::preloadEffect(std::string_view name) { mixer().effects.get(name, mixer().open); }

void Audio::playEffect(std::string_view name) {
  mixer().lastEffect = name;
  Mix_Chunk* effect = mixer().effects.get(name, mixer().open);
  if (effect && voicesPlaying(effect) < kVoicesPerEffect) Mix_PlayChannel(kEveryVoice, effect, 0);
}

void Audio::stopEffects() {
  if (mixer().open) Mix_HaltChannel(kEveryVoice);
}

void Audio::pauseEffects() {
  if (mixer().open) Mix_Pause(kEveryVoice);
}

void Audio::resumeEffects() {
  if (mixer().open) Mix_Resume(kEveryVoice);
}

const std::string& Audio::lastEffect() { return mixer().lastEffect; }

void Audio::setMusicVolume(float volume) {
  mixer().musicVolume = std::clamp(volume, 0.0F, 1.0F);
  mixer().applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
  mixer().effectsVolume = std::clamp(volume, 0.0F, 1.0F);
  mixer().applyVolumes();
}

float Audio::musicVolume() { return mixer().musicVolume; }

float Audio::effectsVolume() { return mixer().effectsVolume; }

#include "bake/Sounds.h"

#include <algorithm>

namespace bake {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kInstruments = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double kHighestPeak = -1;  // decibels below full scale

Words operator+(Words front, const Words& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

bool isScore(const Words& layer) { return !layer.empty() && layer[0].ends_with(".abc"); }

// Writes one layer as floating-point stereo. -R makes SoX's noise the same every time.
void renderLayer(const Words& layer, const std::string& file, const Sources& sources, const Workbench& bench) {
  const Words output = {"-r", "44100", "-c", "2", "-e", "float", "-b", "32", file};
  if (!isScore(layer)) {
    run(Words{"sox", "-R", "-r", "44100", "-n"} + output + layer, bench.folder());
    return;
  }
  writeFile(bench / layer[0], sources.text(layer[0]));
  const std::string report = run({"abc2midi", layer[0], "-o", "score.mid"}, bench.folder());
  // A bar of the wrong length is only a warning to abc2midi, but it puts the voices out of step.
  if (report.find("Error") != report.npos || report.find("Warning") != report.npos) {
    throw Error("{}:\n{}", layer[0], trim(report));
  }
  run({"fluidsynth", "-ni", "-g", "0.4", "-r", "44100", "-O", "float", "-F", "score.wav", kInstruments, "score.mid"},
      bench.folder());
  run(Words{"sox", "-R", "score.wav"} + output + Words(layer.begin() + 1, layer.end()), bench.folder());
}

double statistic(const std::string& report, std::string_view name) {
  const size_t start = report.find(name);
  if (start == report.npos) throw Error("sox did not report '{}'", name);
  return std::stod(report.substr(start + name.size()));
}

// SDL_mixer reads no MPEG-4, but it knows Ogg Vorbis by its contents under any name.
Words encodingOf(const fs::path& file) {
  if (file.extension() == ".wav") return {"-b", "16", "-e", "signed"};
  if (file.extension() == ".mp3") return {"-C", "128"};
  return {"-t", "ogg"};
}

void render(const Sound& sound, const Sources& sources, const Workbench& bench, const fs::path& file) {
  Words mix = {"sox", "-R"};
  if (sound.layers.size() > 1) mix.emplace_back("-m");
  for (size_t i = 0; i < sound.layers.size(); ++i) {
    mix.push_back(fmt::format("layer{}.wav", i));
    renderLayer(sound.layers[i], mix.back(), sources, bench);
  }
  run(mix + Words{"mix.wav"} + sound.master, bench.folder());

  // The level is that of the loudest twentieth of a second, which compares a click fairly with a rumble. The
  // padding is there because `stats` ignores its first few windows.
  const std::string report = run({"sox", "mix.wav", "-n", "pad", "0.3", "stats", "-w", "0.05"}, bench.folder());
  const double peak = statistic(report, "Pk lev dB"), loudest = statistic(report, "RMS Pk dB");
  if (peak < -90) throw Error("the sound is silent");
  const double gain = std::min(toNumber(sound.option("level", "-16")) - loudest, kHighestPeak - peak);
  run(Words{"sox", "-R", "mix.wav"} + encodingOf(file) + Words{file, "gain", toText(gain)}, bench.folder());
}

}  // namespace

Product soundProduct(const Sound& sound, const Sources& sources) {
  if (sound.layers.empty()) throw Error("a sound needs a layer");
  std::string recipe = "sound " + sound.option("level", "");
  for (const Words& layer : sound.layers) {
    recipe += isScore(layer) ? '\n' + sources.text(layer[0]) : "\n";
    for (const std::string& word : layer) recipe += ' ' + word;
  }
  recipe += "\nmaster";
  for (const std::string& word : sound.master) recipe += ' ' + word;
  return {sound.name, sound.place, Cache::entryFor(recipe, fs::path(sound.name).extension().string()),
          [&](const Workbench& bench, const fs::path& file) { render(sound, sources, bench, file); }};
}

}  // namespace bake

#pragma once

#include <string_view>
#include <vector>

// The sprite sheets that one kind of scene needs, in queueing order.
struct SheetGroup {
  struct Folder {
    std::string_view directory;
    // Without ".plist". The texture is NAME.pvr.ccz, unless the name itself ends in ".png".
    std::vector<std::string_view> sheets;
  };

  // Hands them to the loader, to be released at the next scene change.
  void queue() const;

  std::vector<Folder> folders;
  bool effects = false;
  bool troops = false;
};

namespace SheetGroups {
extern const SheetGroup kHome, kBattle, kSelection, kView, kDefence, kPractice, kRaid;
extern const SheetGroup kNewbieMovie, kNewbieBattle, kNewbieReady, kChallenge;
}  // namespace SheetGroups

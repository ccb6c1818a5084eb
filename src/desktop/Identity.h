#pragma once

#include <stdexcept>
#include <string>

// A file of the data folder that the game cannot use as it is. It is left as it was, for the player to mend.
struct DamagedFile : std::runtime_error {
  DamagedFile(const std::string& path, const std::string& what) : std::runtime_error(what), path(path) {}

  std::string path;
};

// A random id kept in a private file, made on first use. The platform account is one: whoever knows it can log in as
// this player. Throws a DamagedFile when the file holds anything but such an id, and a std::runtime_error when it can
// be neither read nor written.
std::string loadIdentity(const std::string& path);

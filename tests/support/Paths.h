#pragma once

#include <string>

// The repository's root and the build folder.
std::string sourceDir();
std::string binaryDir();

// An empty folder of the running test's own, removed when the test ends.
std::string scratchDir();

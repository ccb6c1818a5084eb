#pragma once

#include <string_view>

// Whether the text is an http or https address. Nothing else is handed to a browser, as other schemes open files
// and start programs.
bool isWebAddress(std::string_view text);

#pragma once

#include <string>

namespace ui {

class Widget;

// A fresh tree of widgets from a layout file (docs/layouts.md). A file that cannot be read is reported and gives an
// empty panel.
Widget* loadLayout(const std::string& file);
// Files are parsed once; this forgets them.
void purgeLayoutCache();

}  // namespace ui

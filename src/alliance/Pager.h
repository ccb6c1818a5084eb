#pragma once

#include <functional>

namespace ui {
class Widget;
}

// Turns the pages of a list with two buttons, each of which shows only while it leads somewhere. The buttons keep the
// pager alive.
struct Pager {
  ui::Widget* back = nullptr;
  ui::Widget* next = nullptr;
  int pageSize = 10;
  int count = 0;
  bool clicks = true;
  // Replaces the rows with those of the entries from `first` up to `end`.
  std::function<void(int first, int end)> showRows;

  // The first is 0.
  void showPage(int page) const;
};

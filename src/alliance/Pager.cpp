#include "alliance/Pager.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "framework/util/Sounds.h"

// With 25 entries in tens, page 2 shows rows 20 to 25, the end excluded, and hides next.
void Pager::showPage(int page) const {
  const int first = page * pageSize;
  const int end = std::min(count, first + pageSize);
  const auto offer = [this](ui::Widget* button, bool leadsSomewhere, int target) {
    button->setActive(leadsSomewhere);
    // Holds a copy, so the pager passed in need not outlive the call.
    button->onTap([pager = *this, target] {
      if (pager.clicks) playClick();
      pager.showPage(target);
    });
  };
  offer(back, page > 0, page - 1);
  offer(next, end < count, page + 1);
  showRows(first, end);
}

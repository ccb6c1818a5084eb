/*
 * Lays the alliances out in a row and makes the scroll position decide everything else: the emblem
 * nearest the middle grows, its text fades in, and a slow glide is drawn to the nearest one. The
 * constructor builds all the nodes, and setPosition restyles them on every move.
 */
#include "alliance/captives/UnionJoinScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/widgets/Digits.h"

UnionJoinScroll* UnionJoinScroll::create(int priority, std::vector<UnionBean> alliances) {
  return make<UnionJoinScroll>(priority, std::move(alliances));
}

UnionJoinScroll::UnionJoinScroll(int priority, std::vector<UnionBean> alliances)
    : TQScrollView(priority), alliances_(std::move(alliances)), spacing_(winSize().width / 960 * 300) {
  const auto [width, height] = winSize();
  setViewSize({width, height - 50});
  // The extra width lets the last emblem reach the middle: three alliances on a 960 wide window
  // need 960 + 300 * 2 = 1560.
  setMapSize({width + spacing_ * (static_cast<float>(alliances_.size()) - 1), 505});

  for (const UnionBean& alliance : alliances_) {
    const Point place{width / 2 + spacing_ * static_cast<float>(emblems_.size()), 420};
    emblems_.emplace_back(add(Sprite::create(alliance.emblem), place));
    add(Label::create(strf("『%s』", alliance.name), 24, {240, 147, 1}), place - Point{0, 120});

    Node* info = infos_.emplace_back(add(Node::create(), {}));
    info->setCascadeOpacity(true);
    info->add(Label::create(alliance.description, 30, {230, 207, 185}), {width / 2, 80});
    info->addAnchored(Digits::kLevelUp.label(alliance.level), Anchor::Center, {width / 2 - 139, 139});
    info->add(Label::create(strf("%d/25", alliance.memberCount), 40, {253, 203, 1}), {width / 2 + 189.5F, 139});
  }
  // Has to come last, as it styles the emblems and texts made above.
  UnionJoinScroll::setPosition({});
}

const UnionBean* UnionJoinScroll::getSelectUnion() const {
  if (alliances_.empty()) return nullptr;
  // A drag past either end gives an index out of range, hence the clamp.
  return &alliances_[std::clamp<long>(std::lround(getFocus()), 0, std::ssize(alliances_) - 1)];
}

void UnionJoinScroll::setPosition(Point position) {
  TQScrollView::setPosition(position);
  for (size_t i = 0; i < emblems_.size(); ++i) {
    // At focus 1.25 emblem 1 has closeness 0.75 and scale 1.925, emblem 2 has 0.25 and 1.575.
    const float closeness = std::max(1 - std::abs(getFocus() - static_cast<float>(i)), 0.F);
    emblems_[i]->setScale(1.4F + 0.7F * closeness);
    infos_[i]->setOpacity(static_cast<uint8_t>(255 * closeness));
    // Cancels the scroll, so the text stays mid-screen.
    infos_[i]->setPositionX(-position.x);
  }
}

void UnionJoinScroll::decelerate() {
  if (std::abs(velocity_.x) > 3) return TQScrollView::decelerate();
  // With spacing 300 at position -340 the nearest stop is -300, so 40 is left and this step moves
  // 8.
  const float wayLeft = -std::round(getFocus()) * spacing_ - getPositionX();
  const bool arrives = std::abs(wayLeft) < 1;
  setPosition(getPosition() + Point{arrives ? wayLeft : wayLeft / 5, 0});
  if (arrives) stopGlide();
}

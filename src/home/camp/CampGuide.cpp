/*
 * Builds the guide's three arrows through one helper, which fixes their look and lifts them above
 * their siblings.
 */
#include "home/camp/CampGuide.h"

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "framework/widgets/GuideArrow.h"

namespace CampGuide {
namespace {

Node* create(Point tip, float rotation, Point bob, std::string_view caption, Point captionPlace) {
  Node* guide = createGuideArrow(tip, rotation, caption, captionPlace, {.fontSize = 20, .backdrop = 120, .bob = bob});
  guide->setZOrder(10);
  return guide;
}

}  // namespace

Node* pointAtCard(int queued) {
  // With 2 queued the caption asks for 5 - 2 = 3 more. Callers must pass less than kTroopsAsked,
  // or the number drops to zero or below.
  const std::string caption = queued == 0 ? "点击兵牌开始训练步枪兵" : strf("还需要训练 %d 名", kTroopsAsked - queued);
  return create({115, 45}, 130, {-10, 10}, caption, {230, -12});
}

Node* pointAtBoost() {
  return create(winCenter() + Point{-150, 180}, 0, {0, -10}, "点击加速按钮完成训练", winCenter() + Point{-150, 240});
}

Node* pointAtConfirm() {
  return create(winCenter() + Point{100, -130}, 180, {0, 10}, "点击确定完成训练", winCenter() + Point{100, -190});
}

}  // namespace CampGuide

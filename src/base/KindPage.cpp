#include "base/KindPage.h"

#include <algorithm>

#include "base/BuildingKind.h"
#include "base/MyBuilding.h"
#include "base/Payments.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Bars.h"

namespace {

constexpr float kRowPitch = 54;
constexpr float kRowLeft = -40;
constexpr Size kBarSize{316, 14};
constexpr Point kPicturePlace{-204, 100};
constexpr float kPictureScale = 0.675F;
constexpr float kSmallPictureScale = 1.3F;  // of what stands on one tile
constexpr Size kPictureRoom{170, 116};
constexpr float kTextWidth = 566;
// An introduction too long for its room is set smaller, down to this; beyond it the page scrolls.
constexpr float kSmallestIntroduction = 16;

// The introductions end their lines where a narrower page once did, some of them before a closing mark. Only the line
// after the heading and those that open a paragraph with an indent stay; the rest wrap to the page.
std::string reflowed(std::string_view text) {
  std::string flowed;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const bool opensParagraph = line.starts_with("　") || line.starts_with(" ");
    if (!flowed.empty() && (opensParagraph || flowed.ends_with("："))) flowed += '\n';
    flowed += line;
    start = end + 1;
  }
  return flowed;
}

}  // namespace

KindPage::KindPage(Node& sheet, MyBuilding& building, Type pageType)
    : row(building.getKind().getServerBuilding()),
      level(building.getLevel()),
      maxLevel(building.getMaxLevel()),
      type(pageType),
      looksAhead(pageType == Type::Upgrade),
      sheet_(sheet),
      building_(building) {}

KindPage::Filled KindPage::fill(Node& sheet, MyBuilding& building, Type type, float floor) {
  const BuildingKind::Pages& pages = building.getKind().pages;
  KindPage page(sheet, building, type);
  page.floor_ = floor;
  page.addHeading(!pages.figures);
  if (pages.figures) pages.figures(page);
  Label* paragraph = nullptr;
  if (const char* text = type == Type::Info ? pages.introduction : pages.upgradeText) {
    paragraph = page.addText(text, type == Type::Info ? 20 : 26);
  }
  return {page.y_, paragraph};
}

Label* KindPage::createLabel(std::string_view text, float fontSize, Color color) {
  return Label::create(text, fontSize, color);
}

void KindPage::addHeading(bool plain) {
  sheet_.addAnchored(createLabel(strf("No.%d", building_.getTag()), 16), Anchor::Left, {-260, 192});

  const Point place = plain ? Point{0, kPicturePlace.y} : kPicturePlace;
  if (const Sprite* item = building_.getCurrentState()->getItem()) {
    Sprite* picture = sheet_.add(Sprite::create(item->getFrame()), place);
    if (building_.getKind().pages.pictureAtOwnSize) {
      for (const Ref<Node>& child : item->getChildren()) {
        const auto* underlay = as<Sprite>(child.get());
        if (underlay && child->getZOrder() < 0)
          picture->add(Sprite::create(underlay->getFrame()), child->getPosition(), -1);
      }
    } else {
      const Size footprint = building_.getFootprint();
      picture->setScale(std::min({footprint.width * footprint.height > 1 ? kPictureScale : kSmallPictureScale,
                                  kPictureRoom.width / std::max(picture->getWidth(), 1.F),
                                  kPictureRoom.height / std::max(picture->getHeight(), 1.F)}));
    }
  }
  if (!plain) title_ = sheet_.add(createLabel(row.name, 24), {-204, 172});
  // Without rows beside the picture, the text may start right under it and so keep clear of the buttons.
  if (plain) textTop_ = place.y - kPictureRoom.height / 2;

  // The upgrade dialog has a glow and a level line of its own.
  if (type == Type::Upgrade) return;
  Sprite* glow = sheet_.add(Sprite::create("creatorLight.png"), place + Point{1, 0}, -1);
  glow->setScale(0.7F);
  glow->setColor({220, 200, 180});
  glow->setOpacity(220);
  if (plain) return;
  if (level < maxLevel) {
    sheet_.add(createLabel(strf("等级 %d", level), 24), {-214, 32});
  } else {
    sheet_.add(createLabel("等级max", 24), {-204, 32});
  }
}

void KindPage::setTitle(std::string_view title) { title_->setString(title); }

void KindPage::addFigure(std::string_view icon, const Figure& figure, std::string_view format,
                         std::string_view gainFormat) {
  const float now = figure(level);
  addBar(icon, figure,
         showsGain() ? strf(gainFormat, toWhole(now), toWhole(figure(level + 1) - now)) : strf(format, toWhole(now)));
}

void KindPage::addLife() {
  addFigure(
      "healthIcon.png", [this](int at) { return building_.getKind().getLife(at); }, "耐久度:%d", "耐久度:%d+%d");
}

Label* KindPage::addBar(std::string_view icon, const Figure& figure, std::string_view text) {
  const float most = figure(maxLevel);
  const auto share = [&](int at) { return most != 0 ? figure(at) / most : 1; };

  TQProgressBar* bar = nullptr;
  if (looksAhead) {
    bar = MyUtil::getUpdateBar(share(level + 1), share(level), "levelBarUp.png");
  } else {
    bar = TQProgressBar::create(Sprite::create("ui/levelBarUp.png"), Sprite::create("ui/BarDown.png"));
    bar->setContentSize(kBarSize);
    bar->updatePercentage(share(level));
  }
  sheet_.add(Sprite::create(icon), {-68, y_});
  sheet_.add(bar, {kRowLeft, y_ - 18});
  Label* label = sheet_.addAnchored(createLabel(text, 24), Anchor::BottomLeft, {kRowLeft, y_ - 8});
  label->setScale(std::min(1.F, (kBarSize.width + 12) / std::max(label->getWidth(), 1.F)));
  y_ -= kRowPitch;
  return label;
}

Label* KindPage::addLine(std::string_view text, Color color, float fontSize) {
  constexpr float kLeft = -84;
  Label* label = sheet_.addAnchored(createLabel(text, fontSize, color), Anchor::Left, {kLeft, y_ + 12});
  label->setScale(std::min(1.F, (kRowLeft + kBarSize.width + 12 - kLeft) / std::max(label->getWidth(), 1.F)));
  y_ -= fontSize + 8;
  return label;
}

void KindPage::addUnderline() {
  Sprite* line = sheet_.add(Sprite::create("underline.png"), {96, y_ + 27});
  line->stretchTo({360, line->getHeight()});
  y_ -= 4;
}

Label* KindPage::addText(std::string_view text, float fontSize) {
  const float top = std::min(y_ + 24, textTop_);
  const float room = top - floor_;
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  Label* label = nullptr;
  if (type == Type::Upgrade) {
    // The upgrade texts bring their own line breaks, and some their own padding.
    label = Label::create(text, fontSize, {}, Align::Left);
  } else {
    // The introduction shows whole where a size that reads well lets it; a longer one scrolls with the page.
    const std::string flowed = reflowed(text);
    for (float size = fontSize;; --size) {
      label = Label::create(flowed, size, {kTextWidth, 0}, Align::Left);
      if (label->getHeight() <= room || size <= kSmallestIntroduction) break;
    }
  }
  label->setColor(kInk);
  const float fitting = type == Type::Upgrade ? room / label->getHeight() : 1.F;
  label->setScale(std::min({1.F, kTextWidth / label->getWidth(), fitting}));
  sheet_.addAnchored(label, Anchor::TopLeft, {-280, top});
  y_ = top - label->getHeight() * label->getScale();
  return label;
}

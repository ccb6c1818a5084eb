/*
 * Lets the player turn oil into steel or steel into oil. The direction buttons, the slider and the
 * rate boxes each write one field of choice_ and then call refreshConversionUI, which shows the
 * result for the player's present stock. Confirming reckons the amounts again from the same
 * choice_, applies them to the player at once and sends the server only the source, the share and
 * the rate. The dialog then removes itself.
 */
#include "home/premium/ConversionDialog.h"

#include "base/BaseCodes.h"
#include "data/MyGameInfo.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/Digits.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQRadioMenu.h"
#include "framework/widgets/TQScrollBar.h"
#include "home/StartScene.h"
#include "net/connection/MyHttpConnection.h"

namespace {

constexpr Size kSize{570, 370};
constexpr Color kInk{255, 210, 0};
// From the window's centre, like every place here.
constexpr Point kSourcePlace{-230, -50};
constexpr Point kTargetPlace{50, -50};

Point at(Point place) { return winCenter() + place; }

void addGlow(Node* parent, Point place, float scale, uint8_t opacity) {
  Sprite* glow = parent->add(createTinted("creatorLight.png", {155, 145, 135}), place);
  glow->setScale(scale);
  glow->setOpacity(opacity);
}

MenuItem* createDirectionButton(const Conversion& direction, MenuCallback onTap) {
  MenuItem* button = createButton({"conversionButton.png", "conversionButtonP.png"}, std::move(onTap));
  button->setScale(2);
  // Children are placed in the button's own measure, before its scale of 2: an icon 30 from the
  // middle appears 60 away, and its scale of 0.4 looks like 0.8.
  const Point middle = button->getContentSize().center();
  for (const auto& [resourceType, x] : {std::pair{direction.source, -30}, {direction.target(), 30}}) {
    addGlow(button, middle + Point{x, 0}, 0.2F, 220);
    button->add(MyUtil::getResourceIcon(resourceType), middle + Point{x, 0})->setScale(0.4F);
  }
  button->add(Sprite::create("conversionIcon.png"), middle)->setScale(0.5F);
  return button;
}

// The caption takes taps too.
MenuItem* createCheckBox(std::string_view caption, float width, MenuCallback onTap) {
  // The item needs a whole picture for each state, so the ticked one is a second box with the mark
  // laid on it.
  Sprite* checked = Sprite::create("conversionCheckBox.png");
  checked->add(Sprite::create("conversionCheckBoxMark.png"), checked->getContentSize().center());
  MenuItem* box = SpriteMenuItem::create(Sprite::create("conversionCheckBox.png"), checked, std::move(onTap));
  // Widens the item beyond its picture to reach over the caption, which starts 40 from its left
  // edge.
  box->setContentSize({width, box->getHeight()});
  box->addAnchored(Label::create(caption, 23, kInk), Anchor::Left, {40, box->getHeight() / 2});
  return box;
}

void showAmount(AtlasLabel* label, int amount) {
  constexpr float kRoom = 170;
  label->setString(std::to_string(amount));
  // Shrinks long numbers to fit: a text 340 wide gets a scale of 0.5, while one up to 188 wide
  // keeps 0.9. The string is set first, since the width depends on it.
  label->setScale(std::min(0.9F, kRoom / label->getWidth()));
}

}  // namespace

ConversionDialog::ConversionDialog(StartScene* scene) : scene_(scene) {
  add(MyUtil::getTitleBack(kSize.width, kSize.height, "资源转换"), winCenter());
  addDirections();
  add(TQScrollBar::create(TouchPriority::Popup, 400,
                          [this](TQScrollBar* slider) { changeConversionResource(slider->getValue()); }),
      winCenter());
  addAmounts();
  addPayments();

  auto* menu = add(MyPriorityMenu::create(TouchPriority::Popup + 1), winCenter());
  menu->add(createCloseCross([scene] { scene->quitCreator(); }), kSize.center());
  menu->add(createButton(kConfirmLook, [this] { sureConversionResource(); }), {190, -125});
  menu->add(TQShieldTouchMenuItem::create(kSize), {});
}

ConversionDialog::~ConversionDialog() = default;

void ConversionDialog::addDirections() {
  auto* menu = add(TQRadioMenu::create(TouchPriority::Popup), winCenter(), 2);
  for (const auto& [source, x] : {std::pair{ResourceType::kOil, -123}, {ResourceType::kIron, 123}}) {
    // The source is copied into the callback, as the loop's variable is gone by the time of a tap.
    menu->add(createDirectionButton({.source = source}, [this, chosen = source] { changeConversionType(chosen); }),
              {x, 80});
  }
  add(createBlock({171, 155, 98}, {2, 100}), at({0, 80}));
}

void ConversionDialog::addAmounts() {
  for (const Point place : {kSourcePlace, kTargetPlace}) addGlow(this, at(place), 0.35F, 170);
  // Both icons are added without a real place; refreshConversionUI puts them on the source and
  // target sides and swaps them when the direction changes.
  oilIcon_ = add(MyUtil::getResourceIcon(ResourceType::kOil), {});
  steelIcon_ = add(MyUtil::getResourceIcon(ResourceType::kIron), {});
  // Brings both icons to a width of 35 whatever their pictures measure, so that they look alike
  // after a swap.
  for (Sprite* icon : {oilIcon_.get(), steelIcon_.get()}) icon->setScale(35 / icon->getWidth());
  taken_ = addAnchored(Digits::kNumber6.label(0), Anchor::Center, at({-120, -50}));
  add(Sprite::create("conversionIcon.png"), at({0, -50}));
  received_ = addAnchored(Digits::kNumber6.label(0), Anchor::Center, at({160, -50}));
}

void ConversionDialog::addPayments() {
  auto* menu = add(TQRadioMenu::create(TouchPriority::Popup), winCenter());
  menu->addAnchored(createCheckBox("转化率50%,免费", 220, [this] { changeConversionRate(false); }), Anchor::Left,
                    {-235, -145});
  // The box runs from -235 to 105. The diamond at 10 and the start of the price at 30 are drawn
  // apart from it but lie within its width.
  menu->addAnchored(createCheckBox("转化率100%,花费", 340, [this] { changeConversionRate(true); }), Anchor::Left,
                    {-235, -100});
  add(MyUtil::getResourceIcon(ResourceType::kDiamond), at({10, -100}))->setScale(0.7F);
  price_ = addAnchored(Digits::kNumber6.label(0), Anchor::Left, at({30, -100}));
  price_->setColor(kInk);
  price_->setScaleX(0.6F);
  price_->setScaleY(0.7F);
}

void ConversionDialog::changeConversionType(int source) {
  choice_.source = source;
  refreshConversionUI();
}

void ConversionDialog::changeConversionResource(float share) {
  choice_.share = share;
  refreshConversionUI();
}

void ConversionDialog::changeConversionRate(bool paid) {
  choice_.paid = paid;
  refreshConversionUI();
}

// Read afresh at each call and not kept, so the figures follow the stock if it changes while the
// dialog is open. Which stock it is depends on the chosen source.
float ConversionDialog::getStock() const { return MyGameInfo::getInstance()->getResource(choice_.source); }

// Sets everything that depends on choice_, whichever field has changed. It uses the icons and
// labels that addAmounts and addPayments create, so it must not run before both.
void ConversionDialog::refreshConversionUI() {
  const bool fromOil = choice_.source == ResourceType::kOil;
  oilIcon_->setPosition(at(fromOil ? kSourcePlace : kTargetPlace));
  steelIcon_->setPosition(at(fromOil ? kTargetPlace : kSourcePlace));
  showAmount(taken_, choice_.taken(getStock()));
  showAmount(received_, choice_.received(getStock()));
  // Cut to whole diamonds in the same way as the charge in sureConversionResource, so for the same
  // stock the price shown is the price taken.
  price_->setString(std::to_string(Decimal::truncate(choice_.price(getStock()))));
}

void ConversionDialog::sureConversionResource() {
  MyGameInfo& player = *MyGameInfo::getInstance();
  // Read once and kept for all the sums below. Taking the source lowers the stock, and received()
  // must be reckoned from the same figure as taken().
  const float stock = getStock();
  if (choice_.paid) {
    // Returns before anything is changed or sent, and leaves the dialog open with its choice as it
    // was.
    if (player.getDiamond() < choice_.price(stock)) {
      return scene_->addChild(MyUtil::getNoResourceDialog(scene_, ResourceType::kDiamond), 2);
    }
    player.changeResource(ResourceType::kDiamond, -Decimal::truncate(choice_.price(stock)));
  }
  player.changeResource(choice_.source, -choice_.taken(stock));
  player.changeResource(choice_.target(), choice_.received(stock));
  MyHttpConnection::getInstance()->sendConversionResource(choice_.source, choice_.share, choice_.paid);
  Audio::playEffect(Sound::kUpgrade);
  // Comes last, because leaving the parent may free the dialog, and the steps above still read
  // choice_.
  removeFromParent();
}

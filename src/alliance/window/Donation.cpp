// Giving resources to the alliance.

#include <algorithm>

#include "alliance/UnionResources.h"
#include "alliance/window/UnionWindow.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace UnionWindow {
namespace {

// The donation dialog stays open beneath the confirmation, which has the far higher z. Cancelling
// closes just the confirmation; donating closes both.
constexpr UnionDialogs::Group kDonation{"publish/layout_union_donate.ExportJson", 24, UnionDialogs::kFrontPriority};
constexpr UnionDialogs::Group kConfirmation{"publish/layout_union_donate_confirm.ExportJson", 8888102,
                                            UnionDialogs::kFrontPriority};

// Both in the order of kUnionResources.
using Gift = std::array<int, kUnionResources.size()>;
// Matched by index with a Gift, so a change in the order of kUnionResources has to be repeated
// here and in the binding in donateUnion.
constexpr std::array kConfirmationLabels{"atlasLabelDiamond", "atlasLabel_iron", "atlasLabelOil", "atlasLabelGlory"};

ui::Widget* panelOf(const ui::Widget* dialog, const UnionResource& resource) {
  return dialog->find(strf("panel_%s", resource.widgetSuffix));
}

// The labels are the only store of the chosen amounts, so this reads back what
// refreshCurrAndDonateUILabelAtlas last wrote.
Gift giftIn(const ui::Widget* dialog) {
  Gift gift{};
  std::ranges::transform(kUnionResources, gift.begin(), [dialog](const UnionResource& resource) {
    return Decimal::toInt(panelOf(dialog, resource)->find("atlasLabel_res_donate")->getText());
  });
  return gift;
}

// Adds up the points of the resources, each at its own rate from the server's arguments, in 64
// bits so that the sum has room beyond an int.
std::string contributionOf(const Gift& gift) {
  std::int64_t points = 0;
  for (std::size_t i = 0; i < gift.size(); ++i) {
    points +=
        MyUtil::getUnionContribution(gift[i], MyGameInfo::getInstance()->args.*kUnionResources[i].perContribution);
  }
  return std::to_string(points);
}

// The stock is 64-bit because the product with the percentage can exceed an int. The division
// rounds down: 33 percent of 250 gives 82 and leaves 168. The labels must be written before giftIn
// reads them for the new total.
void refreshCurrAndDonateUILabelAtlas(const ui::Widget* dialog, const ui::Widget* panel, std::int64_t stock) {
  const std::int64_t given = stock * panel->find<ui::Slider>("slider")->getPercent() / 100;
  panel->find("atlasLabel_res_curr")->setText(std::to_string(stock - given));
  panel->find("atlasLabel_res_donate")->setText(std::to_string(given));
  dialog->find("atlasLabel_contribute")->setText(contributionOf(giftIn(dialog)));
}

void donateUnion(const Gift& gift) {
  // The binding follows kUnionResources, while sendUnionContribute takes oil first and diamond
  // third, so the arguments are deliberately not in binding order.
  const auto [diamond, iron, oil, glory] = gift;
  MyHttpConnection::getInstance()->sendUnionContribute(oil, iron, diamond, glory);
  for (std::size_t i = 0; i < gift.size(); ++i) {
    MyGameInfo::getInstance()->changeResource(kUnionResources[i].type, -gift[i]);
    ownUnion().*kUnionResources[i].amount += gift[i];
  }
  // Comes after the loop, because it rolls the figures towards the amounts just raised in
  // ownUnion.
  changeUnionInfo();
  UnionDialogs::close(kDonation);
  UnionDialogs::close(kConfirmation);
}

void toConfirmDonateUnion(const Gift& gift) {
  const ui::Widget* root = UnionDialogs::open(kConfirmation);
  for (std::size_t i = 0; i < gift.size(); ++i) root->find(kConfirmationLabels[i])->setText(std::to_string(gift[i]));
  root->find("atlasLabel_oil_0")->setText(contributionOf(gift));
  // The gift is captured by value, so what is sent is exactly what the confirmation shows.
  UnionDialogs::onClick(root->find("btnDonate"), [gift] { donateUnion(gift); });
  UnionDialogs::onClick(root->find("btnCancel"), [] { UnionDialogs::close(kConfirmation); });
}

}  // namespace

void toDonateUnion() {
  const ui::Widget* root = UnionDialogs::open(kDonation);
  root->find("lb_title")->setText(localText("unionDonateTitle"));
  root->find("lb_getting_contribute_tip")->setText(localText("donateGettingContributeTip"));
  root->find("lb_rescource_donate")->setText(localText("donateResource"));
  root->find("lb_rescource_curr")->setText(localText("currResource"));
  UnionDialogs::onClick(root->find("btn_donate"), "btnContribute", [root] { toConfirmDonateUnion(giftIn(root)); });

  for (const UnionResource& resource : kUnionResources) {
    const ui::Widget* panel = panelOf(root, resource);
    // Taken once on opening: the fraction is cut off and a negative amount counts as 0, so the
    // slider never offers less than nothing.
    const int stock = std::max(0, Decimal::truncate(MyGameInfo::getInstance()->getResource(resource.type)));
    const auto refresh = [root, panel, stock] { refreshCurrAndDonateUILabelAtlas(root, panel, stock); };
    panel->find<ui::Slider>("slider")->onChange(refresh);
    // Replaces the layout's texts at once. Until the last panel has had its turn, the total may
    // still include such texts; the final pass sets it right.
    refresh();
  }
}

}  // namespace UnionWindow

// The dialogs that change the declaration, the notice, the name and the power needed to join.

#include <array>

#include "alliance/window/UnionWindow.h"
#include "framework/dialogs/Notices.h"
#include "framework/util/Sounds.h"
#include "framework/util/TQUtil.h"
#include "net/connection/MyHttpConnection.h"
#include "net/wire/Decimal.h"

namespace UnionWindow {
namespace {

// Pairs a label in the layout with the key of its localised text.
struct Caption {
  const char* widget;
  const char* key;
};

// Describes one dialog as data, which openSetting turns into widgets and a button. The strings
// name widgets in the layout or keys of localised texts. A new setting needs its own constant and
// the two functions, with no change to openSetting.
struct Setting {
  UnionDialogs::Group dialog;
  std::array<Caption, 3> captions;
  const char* oldValue;
  const char* input;
  const char* sendKey = "btnModify";
  const char* emptyKey;
  // Says why not, or clicks.
  bool (*maySend)();
  void (*send)(const std::string& text);
};

int renamePrice() { return MyGameInfo::getInstance()->args.unionModifyNamePrice; }

void rebuildInfoTab() { unionEventHandler()->selectContent(UnionTab::Info, false); }

// Returns true so that a permission check can end with it, clicking and consenting in one step.
bool allow() {
  playClick();
  return true;
}

// Returns false for the same reason, so it can stand as the last operand of a condition.
bool warn(std::string_view key) {
  MyUtil::addWaringLayer(localText(key));
  return false;
}

bool mayModifyDeclaration() {
  if (isOfficer()) return allow();
  UnionDialogs::refuse(localText("unionPermissionToModifyDeclarationTip"));
  return false;
}

// Unlike the other checks, this one clicks before it decides. The alliance's diamonds pay, and an
// exact amount will do: at a price of 100, a stock of 100 passes and 99 brings the warning.
bool mayModifyUnionName() {
  playClick();
  return ownUnion().diamond >= renamePrice() || warn("unionRourceDiamondNotEnough");
}

bool mayModifyPowerLimit() { return isOfficer() ? allow() : warn("unionPermissionToModifyDeclarationTip"); }

void modifyDeclaration(const std::string& text) {
  MyHttpConnection::getInstance()->sendDeclaration(text);
  ownUnion().description = text;
  rebuildInfoTab();
}

void modifyNotice(const std::string& text) {
  MyHttpConnection::getInstance()->sendNotice(text, ownUnion().unionId);
  ownUnion().notice = text;
  rebuildInfoTab();
}

// The price is taken here without another test, because the button's handler has called
// mayModifyUnionName just before. Any new caller must check the stock first, or it may fall below
// zero.
void modifyUnionName(const std::string& text) {
  MyHttpConnection::getInstance()->sendModifyUnionName(text);
  ownUnion().name = text;
  ownUnion().diamond -= renamePrice();
  changeUnionInfo();
  rebuildInfoTab();
}

void modifyPowerLimit(const std::string& text) {
  // The text is converted once and stored, and the request is sent from the stored number, so the
  // server and the local alliance get the same value.
  ownUnion().limitPower = Decimal::toInt(text);
  MyHttpConnection::getInstance()->sendUpdateLimitPower(ownUnion().limitPower);
  refreshUnionInfo();
}

constexpr Setting kDeclaration{
    .dialog = {"publish/layout_union_modiy_declaration.ExportJson", 21, UnionDialogs::kFrontPriority},
    .captions = {{{"lb_modify_declaration_title", "ModifyUnionDeclaration"},
                  {"lb_union_declaration_tip", "unionDeclaration"},
                  {"lb_union_declaration_modify_tip", "changeTo"}}},
    .oldValue = "tf_oldDeclaration_content",
    .input = "tf_new_declaration_content",
    .emptyKey = "pleaseWriteUnionDeclaration",
    .maySend = mayModifyDeclaration,
    .send = modifyDeclaration,
};

constexpr Setting kNotice{
    .dialog = {"publish/layout_union_modiy_notice.ExportJson", 22},
    .captions = {{{"lb_modify_notice_title", "ModifyUnionNotice"},
                  {"lb_union_notice_tip", "unionNotice"},
                  {"lb_union_notice_modify_tip", "changeTo"}}},
    .oldValue = "tf_old_notice_content",
    .input = "tf_new_notice_content",
    .sendKey = "btnUpdate",
    .emptyKey = "pleaseWriteUnionNotice",
    .maySend = allow,
    .send = modifyNotice,
};

constexpr Setting kName{
    .dialog = {"publish/layout_union_modiy_name.ExportJson", 25},
    .captions = {{{"lb_title", "UnionRename"},
                  {"lb_union_name_tip_0", "unionName"},
                  {"lb_name_modify_to_other_tip", "changeTo"}}},
    .oldValue = "lb_old_name",
    .input = "tf_new_name",
    .emptyKey = "unionNameCannotBeEmpty",
    .maySend = mayModifyUnionName,
    .send = modifyUnionName,
};

constexpr Setting kPowerLimit{
    .dialog = {"publish/layout_union_modiy_join_limit.ExportJson", 26},
    .captions = {{{"lb_title", "joinUnionPowerLimit"},
                  {"lb_old_limit_tip", "minimumequirements"},
                  {"lb_change_to_tip", "changeTo"}}},
    .oldValue = "lb_old_limit",
    .input = "tf_new_power_limit",
    .emptyKey = "pleaseInputNewPowerLimit",
    .maySend = mayModifyPowerLimit,
    .send = modifyPowerLimit,
};

// Shared by all four dialogs. The root is returned so that the caller can add what its own dialog
// needs, such as the price of a new name.
ui::Widget* openSetting(const Setting& setting, std::string_view oldValue) {
  ui::Widget* root = UnionDialogs::open(setting.dialog);
  for (const auto& [widget, key] : setting.captions) root->find(widget)->setText(localText(key));
  root->find(setting.oldValue)->setText(oldValue);
  root->find("btn_modify")->setText(localText(setting.sendKey));
  // The setting is captured by reference, so it must outlive the dialog; the constants above do,
  // but a local one would not. A refusal or an empty text returns early and leaves the dialog open
  // for another try. The permission is tested at the tap, so a role or a stock that changed since
  // the opening counts.
  root->find("btn_modify")->onTap([&setting, root] {
    if (!setting.maySend()) return;
    const std::string text = root->find(setting.input)->getText();
    if (text.empty()) return MyUtil::addWaringLayer(localText(setting.emptyKey));
    setting.send(text);
    UnionDialogs::close(root);
  });
  return root;
}

// Text that fails the digit test is dropped as a whole, not just its last character. This happens
// on every event, but the warning is kept to leaving the field and inserting.
void newPowerLimitTextFieldEvent(TextField& field, TextField::Event event) {
  if (TQUtil::isDigit(field.getText())) return;
  field.setText("");
  if (event == TextField::Event::Blurred || event == TextField::Event::Inserted) warn("pleaseInputNumber");
}

}  // namespace

void toModifyDeclaration() {
  playClick();
  if (!isOfficer()) return MyUtil::addWaringLayer(localText("unionPermissionKick"));
  openSetting(kDeclaration, ownUnion().description);
}

void toModifyNotice() {
  // Roles are ordered with the highest rank as the lowest number. Greater than kStaff therefore
  // lets the staff rank itself through, which isOfficer does not. The role is tested here because
  // the check in kNotice merely clicks.
  if (ownUnion().role > UnionRole::kStaff) return UnionDialogs::refuse("需要参谋长级别以上级别才能修改公告");
  playClick();
  const ui::Widget* root = openSetting(kNotice, ownUnion().notice);
  // An alliance without a notice leaves the old text empty, and the placeholder then shows in its
  // place.
  root->find<ui::TextField>(kNotice.oldValue)->field().setPlaceholder(kEmptyNotice);
}

void toModifyUnionName() {
  if (!isOfficer()) return UnionDialogs::refuse("需要副盟主以级别才能进行联盟改名");
  playClick();
  const ui::Widget* root = openSetting(kName, ownUnion().name);
  root->find("lb_diamond_tip")->setText(localText("unionRenameCost"));
  root->find("atlasLabel_diamond")->setText(std::to_string(renamePrice()));
}

// The dialog opens for every role; mayModifyPowerLimit decides when the button is tapped.
void toModifyPowerLimit() {
  playClick();
  const ui::Widget* root = openSetting(kPowerLimit, std::to_string(ownUnion().limitPower));
  TextField& field = root->find<ui::TextField>(kPowerLimit.input)->field();
  // The handler refers to the very field it is set on, so the reference is good for as long as the
  // field can raise events.
  field.onEvent([&field](TextField::Event event) { newPowerLimitTextFieldEvent(field, event); });
}

}  // namespace UnionWindow

/*
 * Lays out the form for customer service and sends it. The submit button leads to sendContactToGM,
 * which has objectionTo check both fields and either shows the objection as a tip or sends the
 * title and content and empties the fields.
 */
#include "home/mail/FeedbackView.h"

#include "engine/platform/Settings.h"
#include "engine/ui/TextField.h"
#include "framework/widgets/TQRadioMenu.h"
#include "home/StartScene.h"
#include "home/social/Pieces.h"
#include "net/connection/MyHttpConnection.h"

using Social::fromCenter;

namespace {

// The setting in which an operator names a way to reach customer service.
constexpr auto kContactKey = "supportContact";
// These limits count bytes, not characters. A common Chinese character takes three in UTF-8, so
// 100 bytes hold 33 of them and 500 hold 166, slightly more than the 30 and 150 the player is
// told.
constexpr size_t kMaxTitleBytes = 100;
constexpr size_t kMaxContentBytes = 500;

// Returns the first objection, title before content, or null when the form may be sent.
const char* objectionTo(const std::string& title, const std::string& content) {
  if (title.empty()) return "标题不能为空";
  if (title.size() > kMaxTitleBytes) return "标题请在30字之内";
  if (content.empty()) return "内容不能为空";
  if (content.size() > kMaxContentBytes) return "内容请在150字之内";
  return nullptr;
}

}  // namespace

FeedbackView::FeedbackView(StartScene* scene) : MailView(scene, kPriority) {
  using Social::kKhaki;
  add(Label::create("联系客服", 30, kKhaki), fromCenter({0, 200}));
  addCategories();

  addAnchored(Label::create("标题：", 25, kKhaki), Anchor::Left, fromCenter({-300, 100}));
  title_ = addField("点击此处输入标题，30字以内", 20, {500, 30}, {24, 98});
  Social::addRule(*this, fromCenter({24, 85}), {500, 2});

  addAnchored(Label::create("内容：", 25, kKhaki), Anchor::Left, fromCenter({-300, 60}));
  content_ = addField("点击此处输入内容，150字以内", 20, {530, 186}, {0, -63});
  // The four rules form a box of 550 by 200 around the content field, centred at (0, -60).
  for (const int y : {40, -160}) Social::addRule(*this, fromCenter({0, y}), {550, 2});
  for (const int x : {-275, 275}) Social::addRule(*this, fromCenter({x, -60}), {2, 200});

  addAnchored(Label::create(Settings::getString(kContactKey), 20, kKhaki), Anchor::Left, fromCenter({-300, -200}));
  addButton(createTextButton("提交", 60, [this] { sendContactToGM(); }), {230, -200});
  addBackButton({150, -200});
}

// The choice is not sent.
void FeedbackView::addCategories() {
  TQRadioMenu* categories = add(TQRadioMenu::create(kPriority), fromCenter({0, 150}));
  for (const char* caption : {"BUG反馈", "安装更新", "充值缴费", "投诉建议"}) {
    categories->addChild(createTextButton(caption, 100, {}));
  }
  categories->alignItemsHorizontally(20);
}

void FeedbackView::sendContactToGM() {
  if (const char* objection = objectionTo(title_->getText(), content_->getText())) return scene_->showTip(objection);
  scene_->showWait("正在发送中", 10);
  MyHttpConnection::getInstance()->sendFeedBack(title_->getText(), content_->getText());
  title_->setText("");
  content_->setText("");
}

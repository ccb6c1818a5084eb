/*
 * Puts together the ready-made dialogs: questions with a confirm and a cancel button, notices that
 * refuse something or lead elsewhere, and the larger empty shells that other panels fill. Each
 * function returns a node that the caller still has to add to a scene. Questions are modal and pop
 * in over a backdrop, while the refusals and the missing-resource notice grow in without one. The
 * adjutant's dialogs share one tag, by which an open one can be found and replaced.
 */
#include "framework/dialogs/Confirmations.h"

#include "data/MyGameInfo.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Frames.h"
#include "framework/dialogs/HomeShortcuts.h"
#include "framework/widgets/Shapes.h"

namespace MyUtil {
namespace {

constexpr int kShopSuggestionLevel = 15;

AdjutantDialog* createQuestion(int priority, std::string_view text, std::string_view caption, MenuCallback onConfirm) {
  auto* dialog = AdjutantDialog::create(priority);
  // The confirm button runs just the given callback, which has to close the dialog itself if it
  // should go. The cancel button closes it.
  dialog->addButtonRow({createCaptionButton(caption, std::move(onConfirm)), createCaptionButton("取消", dismiss)});
  dialog->say(text);
  dialog->setTag(DialogTag::kTip);
  return dialog->makeModal()->popIn();
}

AdjutantDialog* createRefusal(std::string_view text) {
  AdjutantDialog* dialog = createNotice(TouchPriority::Confirm, text, {120, 40});
  dialog->addCloseButton(kConfirmLook);
  dialog->addCloseCross();
  dialog->setZOrder(101);
  return dialog->growIn();
}

// Closes the notice and goes to a place of the home scene.
MenuCallback leadingTo(void (HomeShortcuts::*place)()) {
  return [place](MenuItem* button) {
    HomeShortcuts* home = homeShortcuts();
    // Checked before the notice is closed, so without a home scene the tap does nothing and the
    // notice stays.
    if (!home) return;
    dismiss(button);
    (home->*place)();
  };
}

Layer* createShell(Node* glow, bool animated) {
  Layer* shell = Layer::create();
  shell->setTag(DialogTag::kShell);
  // The shell's own origin is the panel's centre, so places inside it are offsets from there, and
  // moving the shell to the window's centre centres the panel.
  const Sprite* frame = shell->add(getUpdateDialogBack(), {0, 10});
  shell->addChild(glow);

  // The tag lets the owner of the panel find this menu again and add buttons to it.
  MyPriorityMenu* menu = shell->add(MyPriorityMenu::create(TouchPriority::Shell), {}, 0, DialogTag::kShellMenu);
  menu->add(createCloseCross(dismiss), {317, 232});
  menu->add(TQShieldTouchMenuItem::create({670, 488}), {});

  // An animated shell starts half a frame's height below the window's lower edge and springs up to
  // the centre in 0.35 s.
  shell->setPosition(animated ? Point{winCenter().x, -frame->getHeight() / 2} : winCenter());
  if (animated) shell->runAction(act::easeElasticOut(act::moveTo(0.35F, winCenter()), 1));
  return shell;
}

}  // namespace

// Sets just the text and the tag. The caller adds the buttons and then picks a way to appear. With
// an empty box the text keeps to its own line breaks.
AdjutantDialog* createNotice(int priority, std::string_view text, Point place, Size box) {
  auto* dialog = AdjutantDialog::create(priority);
  dialog->addText(text, place, box);
  dialog->setTag(DialogTag::kTip);
  return dialog;
}

AdjutantDialog* confirmGetResourceByDiamond(int diamonds, MenuCallback onConfirm) {
  return createQuestion(TouchPriority::DiamondOffer,
                        strf("副官:\n　　指挥官,您的资源不足,确定要使用%d钻石进行补全吗?", diamonds), "补全",
                        std::move(onConfirm));
}

AdjutantDialog* getRemoveDialog(MenuCallback onConfirm) {
  return createQuestion(TouchPriority::Confirm, "副官:\n　　指挥官，建造拆除后将无法进行恢复 确定要拆除么？", "拆除",
                        std::move(onConfirm));
}

AdjutantDialog* getRecycleDialog(MenuCallback onConfirm) {
  return createQuestion(TouchPriority::Confirm, "副官:\n　　指挥官，是否确定回收该建筑至空投物资？", "回收",
                        std::move(onConfirm));
}

AdjutantDialog* getnotremoveDialog() {
  return createRefusal("副官:\n　　联络中心是创建或加入联盟  \n重要设施，不能拆除\n");
}

AdjutantDialog* getNoVipDialog() {
  return createRefusal("副官:\n　　指挥官:Vip等级不足\n需要 Vip1 解锁,打造完美\n军队！");
}

AdjutantDialog* getNoGloryDialog() {
  // The sentence has no line breaks of its own, so it needs a box to wrap in.
  AdjutantDialog* dialog = createNotice(TouchPriority::Confirm, "副官:\n　　指挥官：您的功勋不足，去征战获得更多功勋",
                                        {120, 30}, {300, 200});
  dialog->addCloseButton(kConfirmLook);
  return dialog->growIn();
}

AdjutantDialog* getNoResourceDialog(Node* scene, int type) {
  // An earlier tip on the same scene makes way, so repeated taps do not pile up notices. Without a
  // scene this step is skipped.
  if (scene) scene->removeChildByTag(DialogTag::kTip);

  // Any type other than diamonds gets the general resource text.
  const bool diamonds = type == ResourceType::kDiamond;
  AdjutantDialog* dialog = diamonds ? createNotice(TouchPriority::MissingResource,
                                                   "副官:\n　　指挥官:钻石余额不足,\n去商城购买钻石", {120, 40})
                                    : createNotice(TouchPriority::MissingResource,
                                                   "副官:\n　　指挥官:资源余额不足,\n去征战获得更多资源！", {120, 30});
  // The shop is offered as a second way from level 15 on. At level 14 a lack of resources shows
  // one button, to battle; at 15 it shows two, to battle and to the shop. A lack of diamonds leads
  // to the charge page at every level.
  if (!diamonds && MyGameInfo::getInstance()->getLevel() >= kShopSuggestionLevel) {
    dialog->addButton(createCaptionButton("去征战", leadingTo(&HomeShortcuts::toBattleScene)), {180, -88});
    dialog->addButton(createCaptionButton("去商城", leadingTo(&HomeShortcuts::toShopCallBack)), {60, -88});
  } else {
    dialog->addButton(kConfirmLook, AdjutantDialog::kButtonPlace,
                      leadingTo(diamonds ? &HomeShortcuts::toDisplayCharge : &HomeShortcuts::toBattleScene));
  }
  dialog->addCloseCross();
  dialog->setZOrder(11);
  return dialog->growIn();
}

Layer* getInfoDialog() { return createShell(nullptr, true); }

Layer* getUpdateDialog(bool animated) {
  Sprite* glow = createTinted("creatorLight.png", {220, 200, 180});
  // Counted from the shell's centre, so up and to the left of it.
  glow->setPosition({-204, 100});
  glow->setScale(0.7F);
  glow->setOpacity(220);
  return createShell(glow, animated);
}

}  // namespace MyUtil

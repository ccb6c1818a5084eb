#pragma once

#include "framework/dialogs/AdjutantDialog.h"
#include "framework/dialogs/DialogLook.h"

// The caller adds what is returned.
namespace MyUtil {

// Questions before something costly. Cancelling closes the dialog; `onConfirm` has to close it itself.
AdjutantDialog* confirmGetResourceByDiamond(int diamonds, MenuCallback onConfirm);
AdjutantDialog* getRemoveDialog(MenuCallback onConfirm);
AdjutantDialog* getRecycleDialog(MenuCallback onConfirm);

// The adjutant saying `text`, placed from the frame's centre as AdjutantDialog::addText places it, and tagged as a tip.
// The caller adds the buttons and then the way it appears:
//   AdjutantDialog* dialog = MyUtil::createNotice(TouchPriority::Confirm, "指挥官，这里放不下。", {120, 40});
//   dialog->addCloseButton(kConfirmLook);
//   scene->addChild(dialog->growIn(), 2);
AdjutantDialog* createNotice(int priority, std::string_view text, Point place, Size box = {});

// Notices that something is lacking. They are not modal.
AdjutantDialog* getnotremoveDialog();
AdjutantDialog* getNoGloryDialog();
AdjutantDialog* getNoVipDialog();
// By ResourceType, with the way to get more. It removes an earlier notice from `scene`, if one is given.
AdjutantDialog* getNoResourceDialog(Node* scene, int type);

// The empty shells of a building's information and upgrade pages: layers whose origin is the panel's centre, with a
// menu tagged DialogTag::kShellMenu. They slide up into the window.
Layer* getInfoDialog();
Layer* getUpdateDialog(bool animated = true);

}  // namespace MyUtil

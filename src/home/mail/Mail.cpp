#include "home/Mail.h"

#include "engine/core/Log.h"

namespace Mail {

void toDisplayMailCallBackWait(StartScene*) { unbuilt("Mail::toDisplayMailCallBackWait"); }

void toDisplaySessionDetailInstant(StartScene*, int, const std::string&) {
  unbuilt("Mail::toDisplaySessionDetailInstant");
}

void refreshMailView(StartScene*, const MailBean&) { unbuilt("Mail::refreshMailView"); }

void addMailTipButton(StartScene*) { unbuilt("Mail::addMailTipButton"); }

void sureEmailBoxSearchName(StartScene*, const std::vector<GagBean>&) { unbuilt("Mail::sureEmailBoxSearchName"); }

void toDisplayGagManager(StartScene*, const std::vector<GagBean>&) { unbuilt("Mail::toDisplayGagManager"); }

}  // namespace Mail

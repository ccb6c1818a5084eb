/*
 * Holds the process's one crash service, a silent one at first. Plugging in another destroys it,
 * so pointers from getInstance must not be kept across plugIn.
 */
#include "engine/platform/CrashReport.h"

#include "engine/core/Singleton.h"

namespace {

struct CrashReportSocket {
  std::unique_ptr<CrashReport> service = std::make_unique<CrashReport>();
};

}  // namespace

CrashReport* CrashReport::getInstance() { return singleton<CrashReportSocket>()->service.get(); }

void CrashReport::plugIn(std::unique_ptr<CrashReport> service) {
  singleton<CrashReportSocket>()->service = std::move(service);
}

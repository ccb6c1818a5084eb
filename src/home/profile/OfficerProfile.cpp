#include "home/OfficerProfile.h"

#include "engine/core/Log.h"

namespace OfficerProfile {

Node* getPersonal(StartScene*, const PersonalBeanQRN&) {
  unbuilt("OfficerProfile::getPersonal");
  return nullptr;
}

}  // namespace OfficerProfile

#pragma once

class Node;
class ReplyRoutes;
class StartScene;
struct RegistrationBeanQRN;

// The daily check-in, and its calendar of thirty rewards.
namespace CheckIn {

// Checks in; the reply opens the calendar.
void toGetCheckInfoCallBack(StartScene* scene);
Node* getRegistration(StartScene* scene, const RegistrationBeanQRN& calendar);

void addRoutes(ReplyRoutes& routes);

}  // namespace CheckIn

#pragma once

#include "engine/scene/Layer.h"

class ServerScene;
class TextField;

// Asks for an invitation code during the login. It stays until its scene goes.
class InviteDialog : public Layer {
 public:
  static InviteDialog* create(ServerScene* scene, std::string_view text);
  InviteDialog(ServerScene* scene, std::string_view text);

 private:
  void sureInviteCallBack();
  void skipInviteCallBack();
  void wait();

  Weak<ServerScene> scene_;
  Ref<TextField> code_;
};

#pragma once

#include <map>
#include <string>

enum class ChatChannel { World, Union };

// Sends the player's chat lines, or warns why not. A line reaches the list only when the server sends it back.
class Speaker {
 public:
  void sendSpeaker(const std::string& text, ChatChannel channel);

 private:
  std::map<ChatChannel, std::string> lastTexts_;
};

// Offers to show a text to everyone for diamonds. It adds itself to the running scene.
void showLoudSpeakerDialog(int touchPriority);

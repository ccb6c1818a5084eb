#pragma once

#include "engine/scene/Node.h"

// Lines that drift in near the top of the screen and fade away by themselves. Each kind has one stack, which moves to
// the node that shows its next line.
namespace MyUtil {

void addWaringLayer(Node* parent, std::string_view text, Color color = Color::Red);
// In the running scene, if it is one of the game's: red for a refusal, green for a success.
void addWaringLayer(std::string_view text);
void addToast(std::string_view text);

void addloadSpeakerLayer(Node* parent, std::string_view text);
void addPlayerLoudSpeakerLayer(Node* parent, std::string_view content, std::string_view avatar,
                               std::string_view nickname, std::string_view server);

}  // namespace MyUtil

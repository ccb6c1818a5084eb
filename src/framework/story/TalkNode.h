#pragma once

#include <string>

#include "engine/scene/Node.h"

class TextNode;
struct TalkNodeCreator;

// One page of a story dialog: pictures, a name, and a text that appears one character at a time. It is not a node
// itself; it lends its nodes to the dialog, where they stack with the dialog's own pictures.
class TalkNode : public TimerOwner {
 public:
  static TalkNode* create(const TalkNodeCreator& creator);
  explicit TalkNode(const TalkNodeCreator& creator);

  void onEnter(Node& layer);
  void onExit();

  bool isTyping() const { return shownBytes_ < text_.size(); }
  // Shows the whole text, and the hint to tap again.
  void finishTyping(Node& layer);

 private:
  void typeWriterEffect();
  void addNextTip(Node& layer);

  std::vector<Ref<Node>> parts_;
  std::vector<Ref<Node>> hint_;
  Ref<TextNode> content_;
  std::string text_;
  size_t shownBytes_ = 0;
  float interval_;
};

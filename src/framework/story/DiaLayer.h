#pragma once

#include "engine/scene/Layer.h"
#include "framework/script/Creators.h"

class TalkNode;

// The modal story dialog. A tap completes the page's text, or turns the page; after the last page the dialog removes
// itself. Every turn is posted as a DialogCompleteMessage that carries the dialog's tag.
class DiaLayer : public Layer {
 public:
  static DiaLayer* create(const DiaLayerInfoBean& definition);
  explicit DiaLayer(const DiaLayerInfoBean& definition);
  ~DiaLayer() override;

  // Turns the page on the next frame.
  void toNextNode() { scheduleOnce(&DiaLayer::nextNode, 0); }
  void nextNode();
  // Fades out and removes itself.
  void diaOut();

  void setOpacity(uint8_t opacity) override;
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& touch) override;

 private:
  void setCurrentNode(int index);

  std::vector<TalkNodeCreator> pages_;
  std::string pageTurnSound_;
  Ref<TalkNode> page_;
  int pageIndex_ = 0;
};

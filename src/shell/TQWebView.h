#pragma once

#include "engine/scene/Node.h"
#include "shell/TQWebViewImpl.h"

// A web page inside a screen: the host's view follows this node's rectangle and visibility, and goes when it leaves.
class TQWebView : public Node {
 public:
  static TQWebView* create(const std::string& url) { return make<TQWebView>(url); }

  explicit TQWebView(const std::string& url) : view_(TQWebViewImpl::createWebViewImpl(url)) {}
  ~TQWebView() override { view_->remove(); }

  void onExit() override {
    Node::onExit();
    view_->remove();
  }

 protected:
  void draw(DrawList& /*list*/, const DrawState& state) override {
    const Rect rect = state.transform.apply(Rect({}, getContentSize()));
    if (std::exchange(lastRect_, rect) != rect) view_->updateContent(rect);
  }

  void onVisibilityChanged() override { view_->setVisible(isShown()); }

 private:
  Rect lastRect_;
  std::unique_ptr<TQWebViewImpl> view_;
};

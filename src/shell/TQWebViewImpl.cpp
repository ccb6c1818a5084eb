#include "shell/TQWebViewImpl.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "shell/bridge/HostClasses.h"

namespace {

// The web view that the host's class hands out.
class TQWebViewImplAndroid final : public TQWebViewImpl {
 public:
  explicit TQWebViewImplAndroid(const std::string& url)
      : view_(hostClass(HostClass::kWebView).ask<Ref<HostObject>>("getTQWebView")) {
    if (!view_) logWarning("jni: error,can't find function getTQWebView()");
    call("addTQWebView", {url});
  }

  // The host counts pixels from the top-left corner.
  void updateContent(const Rect& rect) override {
    if (!view_) return;
    logDebug("rect x: %f, y:%f ", rect.minX(), rect.minY());
    const Size frame = Director::getInstance()->getFrameSize();
    const float scaleX = frame.width / winSize().width;
    const float scaleY = frame.height / winSize().height;
    const HostArguments pixels{static_cast<int>(rect.minX() * scaleX),
                               static_cast<int>(frame.height - rect.maxY() * scaleY),
                               static_cast<int>(rect.size.width * scaleX), static_cast<int>(rect.size.height * scaleX)};
    if (!view_->call("updateLayoutParam", pixels)) logWarning("jni::updateLayoutParam(IIII) not found!");
  }

  void update(const std::string& url) override { call("updateUrl", {url}); }

  void remove() override {
    call("removeTQWebView", {});
    view_.reset();
  }

  void setVisible(bool visible) override { call("setVisible", {visible}); }

 private:
  void call(std::string_view method, const HostArguments& arguments) const {
    if (view_) view_->call(method, arguments);
  }

  Ref<HostObject> view_;
};

}  // namespace

std::unique_ptr<TQWebViewImpl> TQWebViewImpl::createWebViewImpl(const std::string& url) {
  return std::make_unique<TQWebViewImplAndroid>(url);
}

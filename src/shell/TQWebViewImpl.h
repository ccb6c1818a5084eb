#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

// Drives one web view of the platform.
class TQWebViewImpl {
 public:
  static std::unique_ptr<TQWebViewImpl> createWebViewImpl(const std::string& url);

  virtual ~TQWebViewImpl() = default;

  // In window points.
  virtual void updateContent(const Rect& rect) = 0;
  virtual void update(const std::string& url) = 0;
  // For good: nothing has any effect afterwards.
  virtual void remove() = 0;
  virtual void setVisible(bool visible) = 0;
};

#pragma once

#include <functional>
#include <string>

#include "engine/text/GlyphLabels.h"

// A label that counts seconds down, once a second while it is above 0. Each callback may take the label.
template <class LabelType>
class CountdownLabel : public LabelType {
 public:
  using Listener = SenderCallback<CountdownLabel*>;
  using Formatter = std::function<std::string(int seconds)>;

  // 0 stops it and runs the time-up callback.
  void setTimer(int seconds);
  int getTimer() const { return seconds_; }

  // At every tick, at 0, and when the time is set from outside.
  void setDoTimeDown(Listener listener) { onDown_ = std::move(listener); }
  void setDoTimeUp(Listener listener) { onUp_ = std::move(listener); }
  void setDoTimeChange(Listener listener) { onChange_ = std::move(listener); }

 protected:
  using LabelType::LabelType;
  void begin(int seconds, Formatter format);

 private:
  void show(int seconds);
  void tick();

  int seconds_ = 0;
  Formatter format_;
  Listener onDown_;
  Listener onUp_;
  Listener onChange_;
};

extern template class CountdownLabel<AtlasLabel>;
extern template class CountdownLabel<Label>;

// In picture digits, unpadded: 2:5, or 0:2:5 with hours.
class TQTimer : public CountdownLabel<AtlasLabel> {
 public:
  static TQTimer* create(int seconds, bool showHours);
  static TQTimer* create(int seconds, const std::string& afterMinutes, const std::string& afterSeconds);
  TQTimer(int seconds, Formatter format);
};

// In text: 01:02:05, or 1d:01:01:01 from a day up.
class TQTimerTTF : public CountdownLabel<Label> {
 public:
  static TQTimerTTF* create(int seconds);
  static TQTimerTTF* create(int seconds, const std::string& afterMinutes, const std::string& afterSeconds);
  TQTimerTTF(int seconds, Formatter format);
};

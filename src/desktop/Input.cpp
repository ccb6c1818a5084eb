/*
 * Turns SDL events into the game's touches, keys and text. `pump` drains the queue once per call
 * and hands each event to its handler, then brings SDL's text input in line with the focused
 * field. The left mouse button plays one finger, tracked in `fingerDown_`, and the wheel plays a
 * two-finger pinch.
 */
#include "desktop/Input.h"

#include <algorithm>
#include <memory>

#include "desktop/GameRun.h"
#include "desktop/Window.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/TextField.h"

namespace {

using Phase = TouchDispatcher::Phase;
using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

constexpr int kMouseFinger = 0;
// How far each of the wheel's two fingers moves for one notch, and how near to the pointer they come.
constexpr float kPinchPerNotch = 15;
constexpr float kPinchRest = 1;

void onTypingKey(TextField& field, const SDL_Keysym& key) {
  // While it composes, these keys are the input method's.
  if (field.isComposing()) return;
  switch (key.sym) {
    case SDLK_BACKSPACE: return field.deleteBackward();
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE: return field.blur();
    case SDLK_v:
      // The temporary owns the clipboard's copy and frees it once `insert` has returned.
      if (key.mod & KMOD_CTRL) field.insert(SdlText(SDL_GetClipboardText(), SDL_free).get());
      return;
    default: return;
  }
}

void compose(const char* text) {
  if (TextField* field = TextField::focused()) field->setComposition(text);
}

}  // namespace

bool Input::pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // Returns at once, leaving later events in the queue.
      case SDL_QUIT: return false;
      case SDL_WINDOWEVENT: onWindow(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: onMouseButton(event.button); break;
      case SDL_MOUSEMOTION:
        // Without a press there is no touch to move, so plain hovering is dropped.
        if (!fingerDown_) break;
        TouchDispatcher::getInstance()->dispatch(Phase::Moved,
                                                 {kMouseFinger, window_.toGame(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEWHEEL: onWheel(event.wheel); break;
      case SDL_KEYDOWN: onKey(event.key); break;
      case SDL_TEXTINPUT:
        if (TextField* field = TextField::focused()) field->insert(event.text.text);
        break;
      case SDL_TEXTEDITING: compose(event.edit.text); break;
      // SDL leaves the text of this event to its receiver to free, unlike that of the plain
      // editing event above.
      case SDL_TEXTEDITING_EXT: compose(SdlText(event.editExt.text, SDL_free).get()); break;
      default: break;
    }
  }
  followTextField();
  return true;
}

void Input::onKey(const SDL_KeyboardEvent& event) {
  // A focused field takes every key, so Escape ends typing here and does not also go back.
  if (TextField* field = TextField::focused()) return onTypingKey(*field, event.keysym);
  // Escape held down after it has closed a field arrives as repeats, which must not count as a
  // back press.
  if (event.repeat) return;
  if (event.keysym.sym == SDLK_ESCAPE) game_.pressBack();
  if (event.keysym.sym == SDLK_APPLICATION) KeyDispatcher::getInstance()->dispatch(KeyDispatcher::Key::Menu);
}

void Input::onMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // A release counts only after a press that was passed on. One that arrives after minimising has
  // cleared `fingerDown_` is dropped.
  if (event.button != SDL_BUTTON_LEFT || std::exchange(fingerDown_, down) == down) return;
  TouchDispatcher::getInstance()->dispatch(down ? Phase::Began : Phase::Ended,
                                           {kMouseFinger, window_.toGame(event.x, event.y)});
}

void Input::onWheel(const SDL_MouseWheelEvent& event) const {
  // A pinch during a drag would mix its fingers with the one already down.
  if (fingerDown_ || event.preciseY == 0) return;
  const Point pointer = window_.toGame(event.mouseX, event.mouseY);
  const auto touch = [pointer](Phase phase, float spread) {
    // One notch up gives a spread of 15: the fingers begin at -15, held to 0, so 1 from the
    // pointer, and move to 16. One notch down runs from 16 to 1.
    const Point reach{kPinchRest + std::max(spread, 0.0F), 0};
    const TouchDispatcher::Finger fingers[] = {{kMouseFinger + 1, pointer - reach},
                                               {kMouseFinger + 2, pointer + reach}};
    TouchDispatcher::getInstance()->dispatch(phase, fingers);
  };
  const float spread = std::clamp(event.preciseY, -2.0F, 2.0F) * kPinchPerNotch;
  touch(Phase::Began, -spread);
  touch(Phase::Moved, spread);
  // Not lifted, or a button under the pointer would take it for a tap.
  touch(Phase::Cancelled, spread);
}

void Input::onWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_EXPOSED) window_.invalidate();
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
    // Going to the background cancels all touches, so the button's state is forgotten with them.
    fingerDown_ = false;
    game_.setInForeground(false);
  } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
             event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    // Several of these events can follow one another; `setInForeground` ignores the repeats.
    game_.setInForeground(true);
  }
}

void Input::followTextField() const {
  const TextField* field = TextField::focused();
  if (field) {
    // Updated on every pump, so that the input method's window keeps up with a moving caret.
    const SDL_Rect caret = window_.fromGame(field->getCaretBox());
    SDL_SetTextInputRect(&caret);
  }
  // Calls SDL only when its state differs from the focus, not on each pump.
  if ((field != nullptr) != (SDL_IsTextInputActive() == SDL_TRUE)) field ? SDL_StartTextInput() : SDL_StopTextInput();
}

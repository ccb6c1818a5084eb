/*
 * Gives layers and scenes the window's size, and keeps a layer registered for touches and keys
 * only while it is running. The setters record what is wanted, and onEnter() and onExit() apply
 * it, so a layer can be set up before it is shown.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace {

// The window's size is read once, as the node is constructed.
void coverWindow(Node& node) {
  node.setPlacedByCorner(true);
  node.setAnchorPoint(Anchor::Center);
  node.Node::setContentSize(winSize());
}

}  // namespace

Layer* Layer::create() { return make<Layer>(); }

Layer::Layer() { coverWindow(*this); }

void Layer::setTouchEnabled(bool enabled) {
  // Nothing is registered again for an unchanged value. A layer that isn't running just keeps the
  // flag, which onEnter() reads.
  if (std::exchange(touchEnabled_, enabled) != enabled && isRunning()) updateTouchRegistration(true);
}

void Layer::setTouchPriority(int priority) {
  // Registers again with the new priority; with touches off, the same call ends in remove().
  if (std::exchange(touchPriority_, priority) != priority && isRunning()) updateTouchRegistration(true);
}

void Layer::setKeysEnabled(bool enabled) {
  if (std::exchange(keysEnabled_, enabled) != enabled && isRunning()) updateKeyRegistration(true);
}

void Layer::onEnter() {
  // Before the children, so that at equal priority they are asked first.
  if (touchEnabled_) updateTouchRegistration(true);
  if (keysEnabled_) updateKeyRegistration(true);
  Node::onEnter();
}

// The flags stay set, so entering again restores the registrations.
void Layer::onExit() {
  if (touchEnabled_) updateTouchRegistration(false);
  if (keysEnabled_) updateKeyRegistration(false);
  Node::onExit();
}

void Layer::updateTouchRegistration(bool inScene) {
  if (inScene && touchEnabled_) {
    TouchDispatcher::getInstance()->add(this, touchPriority_);
  } else {
    TouchDispatcher::getInstance()->remove(this);
  }
}

void Layer::updateKeyRegistration(bool inScene) {
  if (inScene && keysEnabled_) {
    KeyDispatcher::getInstance()->add(this);
  } else {
    KeyDispatcher::getInstance()->remove(this);
  }
}

ColorLayer* ColorLayer::create(Color color, uint8_t opacity) { return create(color, opacity, winSize()); }

ColorLayer* ColorLayer::create(Color color, uint8_t opacity, Size size) {
  auto* layer = make<ColorLayer>();
  layer->setColor(color);
  layer->setOpacity(opacity);
  layer->setContentSize(size);
  return layer;
}

// The rectangle starts at the layer's own origin; the transform carries it to its place.
void ColorLayer::draw(DrawList& list, const DrawState& state) {
  list.addRectangle({{}, getContentSize()}, state.transform, {state.color, state.opacity});
}

Scene* Scene::create() { return make<Scene>(); }

Scene::Scene() { coverWindow(*this); }

/*
 * Builds trees of widgets from parsed layout files, which it keeps in a shared cache. For each
 * LayoutSource a Dresser creates the widget, offers the properties to the dress overload of each
 * listed kind that the widget is, then places it, applies the general properties and goes on to
 * the children. Values are taken through read, which notes in understood_ the names that made
 * sense, and the rest are reported. A bad value therefore does not stop the build.
 */
#include "engine/ui/Layouts.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Containers.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LayoutValue.h"

namespace ui {
namespace {

// An empty optional records a file that failed to load.
struct LayoutCache {
  std::map<std::string, std::optional<LayoutSource>> sources;
};

// Gives every kind a creator of the same type, so that choice can pick among plain function
// pointers.
template <class Kind>
Widget* createKind() {
  return make<Kind>();
}

// Hands the properties of one written widget to the widget, and reports those that make no sense for it.
class Dresser {
 public:
  // Keeps references only, so the source and the file name must outlive the Dresser. Entries of a
  // std::map stay put, so loading another file does not disturb one that is being built.
  Dresser(const LayoutSource& source, const std::string& file) : source_(source), file_(file) {}

  Widget* build() {
    // Stands when no type is written. An unknown type also gives a panel, as choice falls back to
    // its first option, and is reported below.
    Widget* (*create)() = createKind<Panel>;
    read("type", [&](LayoutValue& v) {
      create = v.choice<Widget* (*)()>({{"panel", createKind<Panel>},
                                        {"image", createKind<ImageView>},
                                        {"label", createKind<Label>},
                                        {"digits", createKind<AtlasLabel>},
                                        {"button", createKind<Button>},
                                        {"checkbox", createKind<CheckBox>},
                                        {"field", createKind<TextField>},
                                        {"bar", createKind<LoadingBar>},
                                        {"slider", createKind<Slider>},
                                        {"scroll", createKind<ScrollView>},
                                        {"list", createKind<ListView>}});
    });
    Widget* widget = create();
    read("name", [&](LayoutValue& v) { widget->setName(v.text()); });
    // Kinds overlap: a checkbox is dressed as an ImageView, a Button and a CheckBox in turn. A new
    // kind with properties of its own needs an entry here besides its dress overload.
    dressAs<ImageView, Label, AtlasLabel, Button, CheckBox, TextField, LoadingBar, Slider, Panel, ScrollView>(widget);
    place(*widget);
    dress(*widget);

    // Must follow all the reads. A name that no kind asks for ends up here too, such as "knob" on
    // a label.
    for (const auto& [name, value] : source_.properties) {
      if (!understood_.contains(name))
        reportMissing("widget", strf("%s: \"%s\": bad \"%s\"", file_, widget->getName(), name));
    }
    // Each child gets its own Dresser, so a name understood for the parent does not count for the
    // child.
    for (const LayoutSource& child : source_.children) widget->addChild(Dresser(child, file_).build());
    return widget;
  }

 private:
  template <class Use>
  void read(std::string_view name, Use use) {
    const auto property = source_.properties.find(name);
    if (property == source_.properties.end()) return;
    LayoutValue value(property->second);
    // Runs even if the value proves unsound, so the setter then receives the fallback.
    use(value);
    if (value.isSound()) understood_.emplace(name);
  }

  // The comma fold goes from left to right, skips the kinds for which as gives null, and lets the
  // type of each cast pick the overload.
  template <class... Kinds>
  void dressAs(Widget* widget) {
    ((as<Kinds>(widget) ? dress(*as<Kinds>(widget)) : void()), ...);
  }

  void place(Widget& w) {
    std::optional<Lengths> at;
    int index = 0;
    // Without columns this is so large that index % columns is the index itself.
    int columns = std::numeric_limits<int>::max();
    read("at", [&](LayoutValue& v) { at = v.lengths(); });
    read("index", [&](LayoutValue& v) { index = v.integer(); });
    read("columns", [&](LayoutValue& v) { columns = std::max(1, v.integer()); });
    // Read after at, index and columns, which it needs. Index 5 with 3 columns and a step of [100,
    // -80] falls in column 2 of row 1, counted from 0, and adds 200 and -80. Without columns both
    // axes follow the index: at index 3, [0, -40] adds 0 and -120.
    read("step", [&](LayoutValue& v) {
      const bool isGrid = source_.properties.contains("columns");
      const int row = isGrid ? index / columns : index;
      if (!at) at.emplace();
      at->x.points += v.number(0) * static_cast<float>(index % columns);
      at->y.points += v.number(1) * static_cast<float>(row);
    });
    // With neither "at" nor "step" the widget keeps the position it was created with.
    if (at) w.setRelativePosition(*at);
    read("size", [&](LayoutValue& v) { w.setRelativeSize(v.lengths()); });
    read("anchor", [&](LayoutValue& v) { w.setAnchorPoint(v.anchor()); });
    read("scale", [&](LayoutValue& v) { w.setScale(v.number()); });
    // Negates the horizontal scale as it is by now, so it has to come after "scale".
    read("flip", [&](LayoutValue& v) { w.setScaleX(v.flag() ? -w.getScaleX() : w.getScaleX()); });
    read("rotation", [&](LayoutValue& v) { w.setRotation(v.number()); });
    read("z", [&](LayoutValue& v) { w.setZOrder(v.integer()); });
    // All four numbers are required; a single one is reported as bad.
    read("margin", [&](LayoutValue& v) { w.setMargin({v.number(0), v.number(1), v.number(2), v.number(3)}); });
    read("gravity", [&](LayoutValue& v) { w.setGravity(v.align()); });
  }

  void dress(Widget& w) {
    read("tag", [&](LayoutValue& v) { w.setTag(v.integer()); });
    read("text", [&](LayoutValue& v) { w.setText(v.text()); });
    read("color", [&](LayoutValue& v) { w.setColor(v.color()); });
    read("opacity", [&](LayoutValue& v) { w.setOpacity(static_cast<uint8_t>(v.integer())); });
    read("visible", [&](LayoutValue& v) { w.setVisible(v.flag()); });
    read("enabled", [&](LayoutValue& v) { w.setEnabled(v.flag()); });
    read("touchable", [&](LayoutValue& v) { w.setTouchable(v.flag()); });
  }

  void dress(ImageView& w) {
    read("picture", [&](LayoutValue& v) { w.setPicture(v.text()); });
    read("border", [&](LayoutValue& v) { w.setBorder(v.number()); });
    read("fit", [&](LayoutValue& v) {
      w.setFit(v.choice<Fit>({{"slice", Fit::Slice}, {"stretch", Fit::Stretch}, {"contain", Fit::Contain}}));
    });
  }

  // Starts from the caller's style, so each kind keeps its own defaults where nothing is written:
  // a label is centred, a field starts at the left.
  Caption::Style textStyle(Caption::Style style) {
    using enum VerticalAlign;
    read("fontSize", [&](LayoutValue& v) { style.fontSize = v.number(); });
    read("align", [&](LayoutValue& v) { style.align = v.align(); });
    read("valign", [&](LayoutValue& v) {
      style.verticalAlign = v.choice<VerticalAlign>({{"top", Top}, {"center", Center}, {"bottom", Bottom}});
    });
    return style;
  }

  void dress(Label& w) {
    Caption::Style style = textStyle({});
    read("shrink", [&](LayoutValue& v) { style.shrinks = v.flag(); });
    w.setTextStyle(style);
  }

  void dress(AtlasLabel& w) {
    // Takes the picture, the cell's width and height, and a text whose first character is used. If
    // that text is missing, [0] of the empty string is a zero character and the value is unsound.
    read("atlas", [&](LayoutValue& v) { w.setAtlas(v.text(0), {v.number(1), v.number(2)}, v.text(3)[0]); });
  }

  void dress(Button& w) {
    read("pressed", [&](LayoutValue& v) { w.setPressedPicture(v.text()); });
    read("disabled", [&](LayoutValue& v) { w.setDisabledPicture(v.text()); });
    read("fontSize", [&](LayoutValue& v) { w.setFontSize(v.number()); });
    read("textColor", [&](LayoutValue& v) { w.setTextColor(v.color()); });
  }

  void dress(CheckBox& w) {
    read("mark", [&](LayoutValue& v) { w.setMark(v.text()); });
    read("checked", [&](LayoutValue& v) { w.setChecked(v.flag()); });
  }

  void dress(TextField& w) {
    // Applied even when nothing is written, so the field then takes the 20 points of
    // Caption::Style.
    const Caption::Style style = textStyle({.align = Align::Left});
    w.field().setFontSize(style.fontSize);
    w.field().setAlignment(style.align, style.verticalAlign);
    read("textColor", [&](LayoutValue& v) { w.field().setColor(v.color()); });
    read("placeholder", [&](LayoutValue& v) { w.field().setPlaceholder(v.text()); });
    read("placeholderColor", [&](LayoutValue& v) { w.field().setPlaceholderColor(v.color()); });
    read("maxLength", [&](LayoutValue& v) { w.field().setMaxLength(static_cast<size_t>(v.integer())); });
    read("padding", [&](LayoutValue& v) { w.setPadding(v.number()); });
  }

  void dress(LoadingBar& w) {
    read("track", [&](LayoutValue& v) { w.setTrack(v.text()); });
    read("percent", [&](LayoutValue& v) { w.setPercent(v.integer()); });
  }

  void dress(Slider& w) {
    read("knob", [&](LayoutValue& v) { w.setKnob(v.text()); });
  }

  void dress(Panel& w) {
    using enum Stacking;
    // A scroll view passes its stacking on to its content panel instead of taking it itself.
    auto* view = as<ScrollView>(&w);
    // Colour and opacity come from one text: "#00000080" is black at 128 of 255.
    read("fill", [&](LayoutValue& v) { w.setFill(v.color(), v.alpha()); });
    read("clip", [&](LayoutValue& v) { w.setClips(v.flag()); });
    read("spacing", [&](LayoutValue& v) { w.setSpacing(v.number()); });
    read("stack", [&](LayoutValue& v) {
      (view ? *view->getContent() : w)
          .setStacking(v.choice<Stacking>({{"vertical", Vertical}, {"horizontal", Horizontal}}));
    });
  }

  void dress(ScrollView& w) {
    using enum ScrollDirection;
    read("direction", [&](LayoutValue& v) {
      w.setDirection(v.choice<ScrollDirection>({{"vertical", Vertical}, {"horizontal", Horizontal}}));
    });
    read("innerSize", [&](LayoutValue& v) { w.setInnerSize(v.size()); });
    read("bounce", [&](LayoutValue& v) { w.setBounces(v.flag()); });
  }

  const LayoutSource& source_;
  const std::string& file_;
  std::set<std::string, std::less<>> understood_;
};

}  // namespace

Widget* loadLayout(const std::string& file) {
  // The entry stays even if loading fails, so a bad file is reported once and gives an empty panel
  // on later calls until the cache is purged.
  const auto [entry, isNew] = singleton<LayoutCache>()->sources.try_emplace(file);
  if (isNew) entry->second = LayoutSource::load(file);
  return entry->second ? Dresser(*entry->second, file).build() : Panel::create();
}

// Forgets failed files too, so the next call tries them again. It must not run during a build,
// which reads the cached source by reference.
void purgeLayoutCache() { singleton<LayoutCache>()->sources.clear(); }

}  // namespace ui

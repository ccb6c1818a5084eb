#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

class Label;
class MyBuilding;
class Node;
struct ServerBuilding;

// A building's information or upgrade page while its kind writes the rows, from the top down.
//
//   page.addLife();
//   page.addFigure("damageIcon.png", damageAt, "每秒造成伤害:%d", "每秒造成伤害:%d+%d");
//   page.addLine("目标部队:地面");
class KindPage {
 public:
  enum class Type { Info, Upgrade };
  // A figure at any level.
  using Figure = std::function<float(int level)>;

  static constexpr Color kInk{254, 218, 130};

  struct Filled {
    float bottom;      // the y of the page's lower edge
    Label* paragraph;  // the introduction or the upgrade text, if the kind has one
  };
  // Writes the whole page into a node whose origin is the dialog's centre. The paragraph fits above `floor`, the y
  // below which the dialog shows its buttons, when it can do so at a size that reads well.
  static Filled fill(Node& sheet, MyBuilding& building, Type type, float floor = -106);
  static Label* createLabel(std::string_view text, float fontSize, Color color = kInk);

  // A row of a whole number. The gain's format takes the figure and what the next level adds.
  void addFigure(std::string_view icon, const Figure& figure, std::string_view format, std::string_view gainFormat);
  // The durability row.
  void addLife();
  // A row with any text. Its bar shows the figure against that of the highest level.
  Label* addBar(std::string_view icon, const Figure& figure, std::string_view text);
  Label* addLine(std::string_view text, Color color = kInk, float fontSize = 26);
  void addUnderline();
  // A paragraph across the page, under all the rows.
  Label* addText(std::string_view text, float fontSize);
  // In place of the catalogue's name.
  void setTitle(std::string_view title);
  // For a page of a single row, which looks better beside the picture than above it.
  void startAt(float y) { y_ = y; }

  // Whether the texts should tell what the next level brings.
  bool showsGain() const { return looksAhead && level < maxLevel; }

  const ServerBuilding& row;
  const int level;
  const int maxLevel;
  const Type type;
  // The bars show the next level too. The upgrade page starts so.
  bool looksAhead;

 private:
  KindPage(Node& sheet, MyBuilding& building, Type pageType);
  void addHeading(bool plain);

  Node& sheet_;
  MyBuilding& building_;
  Label* title_ = nullptr;
  float y_ = 160;  // of the next row's icon
  // The text runs under the picture and the rows alike.
  float textTop_ = 14;
  float floor_ = -106;
};

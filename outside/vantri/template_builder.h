// Lays out a dialog template row by row, in whole pixels, so that tables of
// controls can be written by id, kind, label and limit without coordinates.
// The layout is kept with the template: a window built from it lays it out
// again with the room its labels, check boxes, buttons and pictures need in the
// font they are shown in, so that no text is cut.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "resources.h"

namespace vantri {

struct ButtonSpec {
  int id = 0;
  std::string text;
  bool isDefault = false;
};

class TemplateBuilder {
public:
  // The layout's fixed measures, in pixels.
  static constexpr int kWidth = 400;
  static constexpr int kMargin = 10;
  static constexpr int kLabelWidth = 130;
  static constexpr int kFieldLeft = kMargin + kLabelWidth + 8;
  static constexpr int kFieldWidth = kWidth - kMargin - kFieldLeft;
  static constexpr int kFieldHeight = 22;
  static constexpr int kRowStep = 28;
  static constexpr int kLineHeight = 18;
  static constexpr int kButtonWidth = 84;
  static constexpr int kButtonHeight = 26;
  static constexpr int kButtonGap = 8;

  TemplateBuilder(int id, std::string caption, int helpPanel = 0);

  // A label at the left and the control at the right of one row.
  TemplateBuilder& field(int id, ControlKind kind, std::string label, int limit = 0, unsigned style = 0);
  // The same with a numbered label, whose text the dialog may change.
  TemplateBuilder& field(int labelId, std::string label, int id, ControlKind kind, int limit = 0, unsigned style = 0);
  // An entry field between two short static texts, such as "(" and ")".
  TemplateBuilder& fieldBetween(int id, std::string label, int limit, std::string before, std::string after);
  // A list box or multi-line edit of some lines across the dialog, under its label (none when empty).
  TemplateBuilder& box(int id, ControlKind kind, std::string label, int lines, unsigned style = 0);
  // A static text across the dialog.
  TemplateBuilder& text(int id, std::string text);
  // Check boxes in columns, filled row by row.
  TemplateBuilder& checkBoxes(const std::vector<std::pair<int, std::string>>& boxes, int columns = 2);
  // A bitmap control of the bitmap's size, centred.
  TemplateBuilder& picture(int id, int bitmapId, Size size);
  // Free room that becomes the template's client area.
  TemplateBuilder& clientSpace(int height);
  // The buttons, centred in the last row.
  TemplateBuilder& buttons(const std::vector<ButtonSpec>& buttons);
  // The button that closing the window presses.
  TemplateBuilder& closeButton(int id);

  // The template laid out with the fixed measures above; its layout lays it out
  // again for measured controls.
  DialogTemplate build();

private:
  class Layout;
  using Step = std::function<void(Layout&)>;

  DialogTemplate template_;
  std::vector<Step> steps_;
};

}  // namespace vantri

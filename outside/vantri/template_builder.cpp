// Row-by-row layout of dialog templates, for fixed or measured texts.
#include "template_builder.h"

#include <algorithm>

namespace vantri {

namespace {
// kLabelStep and kCheckStep are the least heights, spacing included, of a text row and of a
// check-box row. kBracket is the least width of the text before a fieldBetween field, and kBracket
// - 4 of the text after it.
constexpr int kLabelStep = 20;
constexpr int kCheckStep = 24;
constexpr int kLabelGap = 8;  // between a label and its field
constexpr int kBracket = 12;
constexpr int kCheckGap = 4;  // between two columns of check boxes
}  // namespace

// One run of the steps over a template: the steps add their controls in order,
// placed with the current measures, and note the room their texts need.
class TemplateBuilder::Layout {
public:
  // Each pass empties the controls and the client area, so control indices restart at 0 and match
  // the indices the measure is asked about.
  Layout(DialogTemplate& dialogTemplate, const ControlMeasure* measure, int labelWidth, int width)
      : template_(dialogTemplate), measure_(measure), labelWidth_(labelWidth), width_(width) {
    template_.controls.clear();
    template_.clientArea = {};
  }

  // The room of the control that the next add makes; nothing needed without a measure.
  std::optional<Size> nextNeeds() const {
    // The index asked is the number of controls so far, which is the place the next add will take.
    // Without a measure every control needs zero room and is never hidden.
    return measure_ ? (*measure_)(template_.controls.size()) : std::optional<Size>(Size{});
  }
  void add(int id, ControlKind kind, Rect rect, std::string text = {}, int limit = 0, unsigned style = 0) {
    ControlSpec spec;
    spec.id = id;
    spec.kind = kind;
    spec.rect = rect;
    spec.text = std::move(text);
    spec.limit = limit;
    spec.style = style;
    template_.controls.push_back(std::move(spec));
  }
  void needLabelWidth(int width) { neededLabelWidth_ = std::max(neededLabelWidth_, width); }
  // Room across the whole dialog, margins included.
  void needWidth(int width) { neededWidth_ = std::max(neededWidth_, width); }

  int labelWidth() const { return labelWidth_; }
  int width() const { return width_; }
  // Fields start after the left margin, the label column and the gap, and run to the right margin.
  int fieldLeft() const { return kMargin + labelWidth_ + kLabelGap; }
  int fieldRight() const { return width_ - kMargin; }
  int neededLabelWidth() const { return neededLabelWidth_; }
  int neededWidth() const { return neededWidth_; }

  DialogTemplate& dialogTemplate() { return template_; }
  // The top of the next row; each step moves it down by the height it used.
  int y = kMargin;

private:
  DialogTemplate& template_;
  const ControlMeasure* measure_;
  int labelWidth_;
  int width_;
  int neededLabelWidth_ = 0;
  int neededWidth_ = 0;
};

namespace {

Size roomOf(const std::optional<Size>& needs) { return needs.value_or(Size{}); }

}  // namespace

TemplateBuilder::TemplateBuilder(int id, std::string caption, int helpPanel) {
  template_.id = id;
  template_.caption = std::move(caption);
  template_.helpPanel = helpPanel;
}

TemplateBuilder& TemplateBuilder::field(int id, ControlKind kind, std::string label, int limit, unsigned style) {
  return field(kUnnumbered, std::move(label), id, kind, limit, style);
}

TemplateBuilder& TemplateBuilder::field(int labelId, std::string label, int id, ControlKind kind, int limit,
                                        unsigned style) {
  // Each step captures its arguments by copy, so it can run again for both passes and for every
  // later layout of the template.
  steps_.push_back([=](Layout& layout) {
    Size text = roomOf(layout.nextNeeds());
    layout.needLabelWidth(text.width);
    int height = std::max(kFieldHeight, text.height + 3);
    int y = layout.y;
    // Only the label is measured, and it sits 3 pixels below the field's top. A tall label grows
    // the row: a label 30 high gives a row of max(kFieldHeight, 33).
    layout.add(labelId, ControlKind::staticText, {kMargin, y + 3, kMargin + layout.labelWidth(), y + height}, label);
    layout.add(id, kind, {layout.fieldLeft(), y, layout.fieldRight(), y + kFieldHeight}, {}, limit, style);
    // kRowStep - kFieldHeight is the space between rows, kept whatever the row's height.
    layout.y += height + (kRowStep - kFieldHeight);
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::fieldBetween(int id, std::string label, int limit, std::string before,
                                               std::string after) {
  steps_.push_back([=](Layout& layout) {
    Size text = roomOf(layout.nextNeeds());
    layout.needLabelWidth(text.width);
    int y = layout.y;
    int height = std::max(kFieldHeight, text.height + 3);
    layout.add(kUnnumbered, ControlKind::staticText, {kMargin, y + 3, kMargin + layout.labelWidth(), y + height}, label);
    // Each nextNeeds call comes just before its add, so the label, the opening text and the
    // closing text are measured at the row's places 0, 1 and 3. The field at place 2 is not
    // measured.
    int beforeWidth = std::max(kBracket, roomOf(layout.nextNeeds()).width);
    layout.add(kUnnumbered, ControlKind::staticText,
               {layout.fieldLeft(), y + 3, layout.fieldLeft() + beforeWidth, y + height}, before);
    layout.add(id, ControlKind::entryField, {layout.fieldLeft() + beforeWidth, y, layout.fieldRight() - kBracket, y + kFieldHeight},
               {}, limit);
    // The closing text stands in the last pixels of the field's room.
    int afterWidth = std::max(kBracket - 4, roomOf(layout.nextNeeds()).width);
    layout.add(kUnnumbered, ControlKind::staticText,
               {layout.fieldRight() - afterWidth, y + 3, layout.fieldRight(), y + height}, after);
    // The dialog must be wide enough for the field's start, both texts and kBracket more, plus the
    // right margin.
    layout.needWidth(layout.fieldLeft() + beforeWidth + afterWidth + kBracket + kMargin);
    layout.y += height + (kRowStep - kFieldHeight);
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::box(int id, ControlKind kind, std::string label, int lines, unsigned style) {
  steps_.push_back([=](Layout& layout) {
    // Without a label the box starts at the current row. A label takes at least kLabelStep - 2
    // pixels, with 2 more before the box.
    if (!label.empty()) {
      Size text = roomOf(layout.nextNeeds());
      layout.needWidth(text.width + 2 * kMargin);
      int height = std::max(kLabelStep - 2, text.height);
      layout.add(kUnnumbered, ControlKind::staticText, {kMargin, layout.y, layout.width() - kMargin, layout.y + height}, label);
      layout.y += height + 2;
    }
    int height = lines * kLineHeight + 6;
    layout.add(id, kind, {kMargin, layout.y, layout.width() - kMargin, layout.y + height}, {}, 0, style);
    layout.y += height + (kRowStep - kFieldHeight);
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::text(int id, std::string text) {
  steps_.push_back([=](Layout& layout) {
    Size room = roomOf(layout.nextNeeds());
    layout.needWidth(room.width + 2 * kMargin);
    // A text is at least kLabelStep - 2 = 18 pixels high, and the next row starts 6 pixels below
    // it.
    int height = std::max(kLabelStep - 2, room.height);
    layout.add(id, ControlKind::staticText, {kMargin, layout.y, layout.width() - kMargin, layout.y + height}, text);
    layout.y += height + 6;
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::checkBoxes(const std::vector<std::pair<int, std::string>>& boxes, int columns) {
  steps_.push_back([=](Layout& layout) {
    // A hidden box takes no place: the boxes after it close up.
    std::vector<std::optional<Size>> rooms;
    int widest = 0;
    int tallest = 0;
    // All boxes are added first, each one just after its measure, so their indices follow one
    // another. They are placed in a second loop once the widest and tallest are known.
    for (size_t i = 0; i < boxes.size(); ++i) {
      rooms.push_back(layout.nextNeeds());
      layout.add(boxes[i].first, ControlKind::checkBox, {}, boxes[i].second);
      widest = std::max(widest, roomOf(rooms.back()).width);
      tallest = std::max(tallest, roomOf(rooms.back()).height);
    }
    layout.needWidth(columns * (widest + kCheckGap) + 2 * kMargin);
    // Rows are at least kCheckStep apart: texts 22 high give a step of 26 and boxes 22 high.
    int step = std::max(kCheckStep, tallest + 4);
    // The columns share the width between the margins equally, and each box stops kCheckGap short
    // of the next column.
    int columnWidth = (layout.width() - 2 * kMargin) / columns;
    std::vector<ControlSpec>& controls = layout.dialogTemplate().controls;
    // The boxes are the last controls added.
    size_t first = controls.size() - boxes.size();
    int slot = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      int left = kMargin + slot % columns * columnWidth;
      int top = layout.y + slot / columns * step;
      controls[first + i].rect = {left, top, left + columnWidth - kCheckGap, top + step - 4};
      // A hidden box is still given the next slot's place, and the following box then takes that
      // slot too. With 2 columns and 5 boxes, one of them hidden, slot ends at 4 and rows = (4 +
      // 1) / 2 = 2.
      if (rooms[i]) ++slot;
    }
    int rows = (slot + columns - 1) / columns;
    layout.y += rows * step + 4;
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::picture(int id, int bitmapId, Size size) {
  steps_.push_back([=](Layout& layout) {
    Size room = roomOf(layout.nextNeeds());
    Size shown{std::max(size.width, room.width), std::max(size.height, room.height)};
    layout.needWidth(shown.width + 2 * kMargin);
    // The picture grows to the measured room when that is bigger than its own size, and is centred
    // across the whole dialog.
    int left = (layout.width() - shown.width) / 2;
    layout.add(id, ControlKind::bitmap, Rect::at({left, layout.y}, shown));
    layout.dialogTemplate().controls.back().bitmapId = bitmapId;
    layout.y += shown.height + kMargin;
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::clientSpace(int height) {
  steps_.push_back([=](Layout& layout) {
    layout.dialogTemplate().clientArea = {kMargin, layout.y, layout.width() - kMargin, layout.y + height};
    layout.y += height + kMargin;
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::buttons(const std::vector<ButtonSpec>& buttons) {
  steps_.push_back([=](Layout& layout) {
    // All buttons share the width and height of the largest, and are never smaller than the
    // standard button size.
    int buttonWidth = kButtonWidth;
    int buttonHeight = kButtonHeight;
    for (size_t i = 0; i < buttons.size(); ++i) {
      Size room = roomOf(layout.nextNeeds());
      buttonWidth = std::max(buttonWidth, room.width);
      buttonHeight = std::max(buttonHeight, room.height);
      layout.add(buttons[i].id, ControlKind::pushButton, {}, buttons[i].text, 0, buttons[i].isDefault ? defaultButton : 0u);
    }
    int count = static_cast<int>(buttons.size());
    // Three buttons of width W make a row of 3W plus two gaps, centred across the dialog.
    int rowWidth = count * buttonWidth + (count > 0 ? (count - 1) * kButtonGap : 0);
    layout.needWidth(rowWidth + 2 * kMargin);
    int left = (layout.width() - rowWidth) / 2;
    layout.y += 4;
    std::vector<ControlSpec>& controls = layout.dialogTemplate().controls;
    for (size_t i = controls.size() - buttons.size(); i < controls.size(); ++i) {
      controls[i].rect = {left, layout.y, left + buttonWidth, layout.y + buttonHeight};
      left += buttonWidth + kButtonGap;
    }
    layout.y += buttonHeight + kMargin;
  });
  return *this;
}

TemplateBuilder& TemplateBuilder::closeButton(int id) {
  // This is set on the template directly, not as a step, so no layout pass clears it.
  template_.closeButton = id;
  return *this;
}

DialogTemplate TemplateBuilder::build() {
  // The steps are copied into the layout, so the template keeps them after the builder is gone.
  template_.layout = [steps = steps_](DialogTemplate& dialogTemplate, const ControlMeasure& measure) {
    // A null measure becomes a null pointer, so every step sees zero needs and the fixed constants
    // decide the layout.
    const ControlMeasure* measured = measure ? &measure : nullptr;
    // First what the texts need, then the places: the label column as wide as
    // the widest label, the dialog as wide as its widest row.
    Layout needs(dialogTemplate, measured, kLabelWidth, kWidth);
    for (const Step& step : steps) step(needs);
    int labelWidth = std::max(kLabelWidth, needs.neededLabelWidth());
    // The dialog is as wide as the widest of three: its widest row, kWidth, or the label column
    // plus the gap plus a field of kFieldWidth between the margins.
    int width = std::max({kWidth, needs.neededWidth(), kMargin + labelWidth + kLabelGap + kFieldWidth + kMargin});
    // The second pass runs every step again with the final label column and width, and measures
    // again, so the measure should answer the same for the same index. The needs noted in this
    // pass are not read.
    Layout placed(dialogTemplate, measured, labelWidth, width);
    for (const Step& step : steps) step(placed);
    // The height is the y where the last step left off.
    dialogTemplate.size = {width, placed.y};
  };
  // The template is laid out once without measuring, so the built template has coordinates before
  // any measure is known. The stored layout can run again later with one.
  template_.layout(template_, nullptr);
  return std::move(template_);
}

}  // namespace vantri

// Row-by-row layout of dialog templates.
#include "template_builder.h"

namespace vantri {

namespace {
constexpr int kLabelStep = 20;
constexpr int kCheckStep = 24;
}  // namespace

TemplateBuilder::TemplateBuilder(int id, std::string caption, int helpPanel) {
  template_.id = id;
  template_.caption = std::move(caption);
  template_.helpPanel = helpPanel;
}

void TemplateBuilder::add(int id, ControlKind kind, Rect rect, std::string text, int limit, unsigned style) {
  ControlSpec spec;
  spec.id = id;
  spec.kind = kind;
  spec.rect = rect;
  spec.text = std::move(text);
  spec.limit = limit;
  spec.style = style;
  template_.controls.push_back(std::move(spec));
}

TemplateBuilder& TemplateBuilder::field(int id, ControlKind kind, std::string label, int limit, unsigned style) {
  return field(kUnnumbered, std::move(label), id, kind, limit, style);
}

TemplateBuilder& TemplateBuilder::field(int labelId, std::string label, int id, ControlKind kind, int limit,
                                        unsigned style) {
  add(labelId, ControlKind::staticText, {kMargin, y_ + 3, kMargin + kLabelWidth, y_ + kFieldHeight}, std::move(label));
  add(id, kind, {kFieldLeft, y_, kFieldLeft + kFieldWidth, y_ + kFieldHeight}, {}, limit, style);
  y_ += kRowStep;
  return *this;
}

TemplateBuilder& TemplateBuilder::fieldBetween(int id, std::string label, int limit, std::string before,
                                               std::string after) {
  constexpr int kBracket = 12;
  add(kUnnumbered, ControlKind::staticText, {kMargin, y_ + 3, kMargin + kLabelWidth, y_ + kFieldHeight}, std::move(label));
  add(kUnnumbered, ControlKind::staticText, {kFieldLeft, y_ + 3, kFieldLeft + kBracket, y_ + kFieldHeight}, std::move(before));
  add(id, ControlKind::entryField,
      {kFieldLeft + kBracket, y_, kFieldLeft + kFieldWidth - kBracket, y_ + kFieldHeight}, {}, limit);
  add(kUnnumbered, ControlKind::staticText,
      {kFieldLeft + kFieldWidth - kBracket + 4, y_ + 3, kFieldLeft + kFieldWidth, y_ + kFieldHeight}, std::move(after));
  y_ += kRowStep;
  return *this;
}

TemplateBuilder& TemplateBuilder::box(int id, ControlKind kind, std::string label, int lines, unsigned style) {
  if (!label.empty()) {
    add(kUnnumbered, ControlKind::staticText, {kMargin, y_, kWidth - kMargin, y_ + kLabelStep - 2}, std::move(label));
    y_ += kLabelStep;
  }
  int height = lines * kLineHeight + 6;
  add(id, kind, {kMargin, y_, kWidth - kMargin, y_ + height}, {}, 0, style);
  y_ += height + (kRowStep - kFieldHeight);
  return *this;
}

TemplateBuilder& TemplateBuilder::text(int id, std::string text) {
  add(id, ControlKind::staticText, {kMargin, y_, kWidth - kMargin, y_ + kLabelStep - 2}, std::move(text));
  y_ += kLabelStep + 4;
  return *this;
}

TemplateBuilder& TemplateBuilder::checkBoxes(const std::vector<std::pair<int, std::string>>& boxes, int columns) {
  int columnWidth = (kWidth - 2 * kMargin) / columns;
  int rows = (static_cast<int>(boxes.size()) + columns - 1) / columns;
  for (size_t i = 0; i < boxes.size(); ++i) {
    int column = static_cast<int>(i) % columns;
    int row = static_cast<int>(i) / columns;
    int left = kMargin + column * columnWidth;
    int top = y_ + row * kCheckStep;
    add(boxes[i].first, ControlKind::checkBox, {left, top, left + columnWidth - 4, top + kCheckStep - 4}, boxes[i].second);
  }
  y_ += rows * kCheckStep + 4;
  return *this;
}

TemplateBuilder& TemplateBuilder::picture(int id, int bitmapId, Size size) {
  int left = (kWidth - size.width) / 2;
  add(id, ControlKind::bitmap, Rect::at({left, y_}, size));
  template_.controls.back().bitmapId = bitmapId;
  y_ += size.height + kMargin;
  return *this;
}

TemplateBuilder& TemplateBuilder::clientSpace(int height) {
  template_.clientArea = {kMargin, y_, kWidth - kMargin, y_ + height};
  y_ += height + kMargin;
  return *this;
}

TemplateBuilder& TemplateBuilder::buttons(const std::vector<ButtonSpec>& buttons) {
  int count = static_cast<int>(buttons.size());
  int rowWidth = count * kButtonWidth + (count > 0 ? (count - 1) * kButtonGap : 0);
  int left = (kWidth - rowWidth) / 2;
  y_ += 4;
  for (const ButtonSpec& button : buttons) {
    add(button.id, ControlKind::pushButton, {left, y_, left + kButtonWidth, y_ + kButtonHeight}, button.text, 0,
        button.isDefault ? defaultButton : 0u);
    left += kButtonWidth + kButtonGap;
  }
  y_ += kButtonHeight + kMargin;
  return *this;
}

TemplateBuilder& TemplateBuilder::closeButton(int id) {
  template_.closeButton = id;
  return *this;
}

DialogTemplate TemplateBuilder::build() {
  template_.size = {kWidth, y_};
  return std::move(template_);
}

}  // namespace vantri

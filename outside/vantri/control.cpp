// The simple controls on their Qt widgets.
#include "control.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include "qt_painter.h"
#include "ui.h"

namespace vantri {

namespace {

// The longest start of text that has at most `bytes` bytes and ends on a character boundary.
std::string_view cutToBytes(std::string_view text, int bytes) {
  // A limit of 0 or below means no limit, and a text within the limit comes back whole.
  if (bytes <= 0 || text.size() <= static_cast<size_t>(bytes)) return text;
  // The cut starts at the first byte past the limit and steps back over UTF-8 continuation bytes
  // (10xxxxxx), so no character is split: "aé" is 61 C3 A9, and with a limit of 2 text[2] is A9,
  // so the cut moves to 1 and gives "a".
  size_t cut = static_cast<size_t>(bytes);
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// Refuses input that would hold more bytes than the field's limit.
class ByteLimit : public QValidator {
public:
  ByteLimit(int bytes, QObject* owner) : QValidator(owner), bytes_(bytes) {}
  State validate(QString& input, int&) const override {
    // The limit counts UTF-8 bytes, not QString characters: "é" is one character but two bytes.
    // Invalid makes the edit refuse the change.
    return input.toUtf8().size() <= bytes_ ? Acceptable : Invalid;
  }

private:
  int bytes_;
};

// Each "\n" becomes "\r\n"; the reserve is only a lower bound, since each line break adds one
// byte.
std::string withCrLf(const QString& text) {
  std::string plain = fromQString(text);
  std::string result;
  result.reserve(plain.size());
  for (char c : plain) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

QString withLf(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) result += text[i];
  return toQString(result);
}

// A read-only field is filled with the window's colour instead of the colour
// of a field that takes input, so that nobody types into it in vain.
void showReadOnly(QWidget& field, bool readOnly) {
  // The standard colours come from the application's palette for this widget, not from the field's
  // own palette, so that turning read-only off restores the ordinary Base colour.
  QPalette palette = field.palette();
  QPalette standard = QApplication::palette(&field);
  // All three colour groups are set, so the colour holds while the window is inactive or the field
  // is disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, standard.color(group, readOnly ? QPalette::Window : QPalette::Base));
  field.setPalette(palette);
}

}  // namespace

Control::Control(ControlKind kind, int id, Window& parent, Window* owner)
    : Window(parent.ui(), id, &parent, owner), kind_(kind) {
  // The parent and its life token are recorded, so the destructor can tell whether the parent
  // still exists.
  registeredWith_ = &parent;
  registrarAlive_ = parent.lifeToken();
  parent.adoptControl(*this);
}

Control::~Control() {
  // An expired token means the parent is already gone, and releaseControl is not called on it.
  if (registeredWith_ && !registrarAlive_.expired()) registeredWith_->releaseControl(*this);
}

EntryField::EntryField(int id, Window& parent, Window* owner) : Control(ControlKind::entryField, id, parent, owner) {
  setWidget(new QLineEdit(parent.widget()));
}

QLineEdit* EntryField::edit() const { return static_cast<QLineEdit*>(widget()); }

std::string EntryField::text() const { return edit() ? fromQString(edit()->text()) : std::string(); }

void EntryField::setText(std::string_view text) {
  // The text is cut to the limit before it reaches the edit, so a text set in code never exceeds
  // the limit.
  if (edit()) edit()->setText(toQString(cutToBytes(text, limit_)));
}

void EntryField::setLimit(int bytes) {
  limit_ = bytes;
  if (!edit()) return;
  // The edit does not own its validator; the validator is the edit's child.
  const QValidator* old = edit()->validator();
  // The new ByteLimit is a child of the edit, so Qt frees it together with the edit.
  edit()->setValidator(bytes > 0 ? new ByteLimit(bytes, edit()) : nullptr);
  delete old;
  // Setting the current text again cuts a text that is longer than the new limit: "abcdef" with a
  // limit of 3 becomes "abc".
  setText(text());
}

void EntryField::setReadOnly(bool readOnly) {
  if (!edit()) return;
  edit()->setReadOnly(readOnly);
  showReadOnly(*edit(), readOnly);
}
bool EntryField::isReadOnly() const { return edit() && edit()->isReadOnly(); }

void EntryField::type(std::string_view text) {
  // A person cannot type into a read-only or disabled field, so in that case nothing happens.
  if (!edit() || edit()->isReadOnly() || !edit()->isEnabled()) return;
  // Selecting all first makes the insert replace the whole text; cutting the new text first lets
  // in the part that fits.
  edit()->selectAll();
  edit()->insert(toQString(cutToBytes(text, limit_)));
}

MultiLineEdit::MultiLineEdit(int id, Window& parent, Window* owner)
    : Control(ControlKind::multiLineEdit, id, parent, owner) {
  auto* edit = new QPlainTextEdit(parent.widget());
  // Tab moves the focus to the next control instead of putting a tab into the text.
  edit->setTabChangesFocus(true);
  setWidget(edit);
}

QPlainTextEdit* MultiLineEdit::edit() const { return static_cast<QPlainTextEdit*>(widget()); }

// Lines are handed out with CR LF endings, while the edit itself keeps LF only.
std::string MultiLineEdit::text() const { return edit() ? withCrLf(edit()->toPlainText()) : std::string(); }

void MultiLineEdit::setText(std::string_view text) {
  if (edit()) edit()->setPlainText(withLf(text));
}

void MultiLineEdit::setReadOnly(bool readOnly) {
  if (!edit()) return;
  edit()->setReadOnly(readOnly);
  showReadOnly(*edit(), readOnly);
}
bool MultiLineEdit::isReadOnly() const { return edit() && edit()->isReadOnly(); }

CheckBox::CheckBox(int id, Window& parent, Window* owner) : Control(ControlKind::checkBox, id, parent, owner) {
  setWidget(new QCheckBox(parent.widget()));
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }
std::string CheckBox::text() const { return box() ? fromQString(box()->text()) : std::string(); }
void CheckBox::setText(std::string_view text) {
  if (box()) box()->setText(toQString(text));
}
bool CheckBox::isSelected() const { return box() && box()->isChecked(); }
void CheckBox::select(bool selected) {
  if (box()) box()->setChecked(selected);
}
void CheckBox::click() {
  if (box()) box()->click();
}

PushButton::PushButton(int id, Window& parent, Window* owner) : Control(ControlKind::pushButton, id, parent, owner) {
  auto* button = new QPushButton(parent.widget());
  // With auto-default off, a button does not become a dialog's default just because it has the
  // focus; only setDefault makes it the default.
  button->setAutoDefault(false);
  setWidget(button);
  // The button is the context of the connection, so the connection ends when the button's widget
  // is destroyed.
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    CommandEvent command(*this, this->id(), CommandSource::pushButton);
    dispatchCommand(command);
  });
}

QPushButton* PushButton::button() const { return static_cast<QPushButton*>(widget()); }
std::string PushButton::text() const { return button() ? fromQString(button()->text()) : std::string(); }
void PushButton::setText(std::string_view text) {
  if (button()) button()->setText(toQString(text));
}
void PushButton::setDefault(bool isDefault) {
  if (button()) button()->setDefault(isDefault);
}
bool PushButton::isDefault() const { return button() && button()->isDefault(); }

bool PushButton::click() {
  // A disabled or hidden button takes no click, and false tells the caller that nothing happened.
  if (!button() || !button()->isEnabled() || button()->isHidden()) return false;
  button()->click();
  return true;
}

StaticText::StaticText(int id, Window& parent, Window* owner) : Control(ControlKind::staticText, id, parent, owner) {
  setWidget(new QLabel(parent.widget()));
}

QLabel* StaticText::label() const { return static_cast<QLabel*>(widget()); }
std::string StaticText::text() const { return label() ? fromQString(label()->text()) : std::string(); }
void StaticText::setText(std::string_view text) {
  if (label()) label()->setText(toQString(text));
}

Bitmap::Bitmap(int id, Window& parent, Window* owner) : Control(ControlKind::bitmap, id, parent, owner) {
  setWidget(new QLabel(parent.widget()));
}

void Bitmap::setBitmap(int bitmapId) {
  const BitmapResource& resource = ui().resources().bitmap(bitmapId);
  bitmapId_ = bitmapId;
  // The image has the resource's own size and starts white, so a resource without a draw function
  // shows as plain white.
  QImage image(resource.size.width, resource.size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives only inside this block and so has finished with the image before it
    // becomes a pixmap.
    QPainter qtPainter(&image);
    QtPainter painter(qtPainter, font());
    if (resource.draw) resource.draw(painter);
  }
  // Without a widget the bitmap is drawn but not shown; bitmapId_ is set all the same.
  if (auto* label = static_cast<QLabel*>(widget())) label->setPixmap(QPixmap::fromImage(image));
}

}  // namespace vantri

// Every template as a person sees it: each label, check box, button and picture
// shown whole in the font in use, inside its window and clear of the others,
// and a hidden control leaving no room behind.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "ui_fixture.h"

using namespace vantri;

namespace {

class LayoutTest : public UiTest {
protected:
  // Restores the application font captured in savedFont, so that a font a test sets through
  // QApplication::setFont does not carry into later tests in the same process.
  ~LayoutTest() override { QApplication::setFont(savedFont); }
  // Captured when the fixture is built, before any test body runs. The larger fonts of the first
  // test copy it and change only the point size, so they keep its family.
  QFont savedFont = QApplication::font();
};

QRect shownRect(const QWidget* widget) { return widget->geometry(); }

// What the widget shows needs no more room than it has.
void expectWhole(int templateId, const QWidget* widget) {
  // sizeHint is what the widget asks for with its current text and font, so a hint of 120x24 in a
  // 100x24 widget fails here.
  QSize needed = widget->sizeHint();
  EXPECT_TRUE(needed.width() <= widget->width() && needed.height() <= widget->height())
      << "template " << templateId << " " << widget->metaObject()->className() << " " << widget->objectName().toStdString()
      << " needs " << needed.width() << "x" << needed.height() << ", has " << widget->width() << "x" << widget->height();
  // Labels with text also get a stricter check: the text's advance in the label's own font must
  // fit contentsRect, the area left inside the frame and margins. horizontalAdvance measures the
  // text as a single line.
  if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
    QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
        << "template " << templateId << " label \"" << label->text().toStdString() << "\"";
    EXPECT_LE(metrics.height(), label->contentsRect().height())
        << "template " << templateId << " label \"" << label->text().toStdString() << "\"";
  }
  // A label that shows a pixmap must be at least as large as the pixmap in both directions. A
  // label with no pixmap skips this check.
  if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->pixmap().isNull()) {
    EXPECT_LE(label->pixmap().width(), label->width()) << "template " << templateId << " picture";
    EXPECT_LE(label->pixmap().height(), label->height()) << "template " << templateId << " picture";
  }
}

// Builds and shows every template in the owner's resources in turn. Each visible direct child must
// lie inside the dialog and overlap no visible child before it. If the child is a label, check box
// or push button, it must also show its content whole.
void expectEveryTemplateWhole(Window& owner) {
  for (const auto& [id, dialogTemplate] : owner.ui().resources().dialogTemplates()) {
    Dialog dialog(id, owner);
    dialog.show();
    QRect inside(QPoint(0, 0), dialog.widget()->size());
    std::vector<QWidget*> shown;
    for (QWidget* child : dialog.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Hidden controls take no room, so they are neither checked nor compared with the others.
      if (child->isHidden()) continue;
      EXPECT_TRUE(inside.contains(shownRect(child))) << "template " << id << " control " << child->objectName().toStdString();
      for (const QWidget* other : shown)
        EXPECT_FALSE(shownRect(child).intersects(shownRect(other)))
            << "template " << id << ": controls " << other->objectName().toStdString() << " and "
            << child->objectName().toStdString();
      shown.push_back(child);
      if (qobject_cast<QLabel*>(child) || qobject_cast<QCheckBox*>(child) || qobject_cast<QPushButton*>(child))
        expectWhole(id, child);
    }
  }
}

}  // namespace

TEST_F(LayoutTest, EveryTemplateShowsItsLabelsBoxesButtonsAndPicturesWholeInTheFontInUse) {
  // 0 keeps the font already in use, and 12 and 16 replace it. The 12 point font stays set until
  // 16 replaces it, and the destructor restores the first font.
  for (int points : {0, 12, 16}) {
    SCOPED_TRACE(points == 0 ? std::string("the default font") : std::to_string(points) + " points");
    if (points != 0) {
      QFont larger = savedFont;
      larger.setPointSize(points);
      QApplication::setFont(larger);
    }
    expectEveryTemplateWhole(frame);
  }
}

TEST_F(LayoutTest, ALabelWrittenLaterOrAFontSetLaterIsMeasuredWhenTheDialogIsShown) {
  Dialog dialog(370, frame);
  StaticText& label = dialog.staticText(376);
  // The longer text and the 14 point font are set after the dialog is built and before it is
  // shown.
  label.setText("A label much longer than any the template was written with:");
  label.setFont({"Helvetica", 14});
  // Nothing but showing the dialog lays it out again.
  driver.expectDialog(370, [&](Dialog& shown) {
    expectWhole(370, label.widget());
    EXPECT_LE(shown.entryField(372).rect().left, shown.dropDownList(377).rect().left);
    EXPECT_GT(shown.entryField(372).rect().left, label.rect().right) << "the fields stand right of the widest label";
    EXPECT_LE(shown.pushButton(503).rect().right, shown.size().width);
    shown.dismiss(0);
  });
  dialog.showModally();
  EXPECT_TRUE(dialog.isDismissed());
}

TEST_F(LayoutTest, AHiddenCheckBoxTakesNoRoom) {
  Dialog dialog(250, frame);
  auto descriptionTop = [&] {
    for (QLabel* label : dialog.widget()->findChildren<QLabel*>())
      if (label->text() == "Description") return label->y();
    return -1;
  };
  int withBox = descriptionTop();
  int lastRowTop = dialog.checkBox(134).rect().top;
  // Hiding alone moves nothing; fitToContents lays the dialog out again without the hidden box.
  dialog.checkBox(147).hide();
  dialog.fitToContents();
  EXPECT_EQ(dialog.checkBox(134).rect().top, lastRowTop) << "six boxes in three rows, as before";
  EXPECT_LT(descriptionTop(), withBox) << "the row of the hidden box is gone";
  EXPECT_GE(descriptionTop(), dialog.checkBox(134).rect().bottom);
  // The label now starts at most 8 below the bottom of box 134. For example, a box ending at 140
  // allows a label top from 140 to 148.
  EXPECT_LE(descriptionTop() - dialog.checkBox(134).rect().bottom, 8);
}

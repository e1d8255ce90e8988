// The version, component, zoom and product information dialogs, opened from
// the main menu: what they show, what they refuse, and what OK or Apply changes.
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <cstdlib>

#include "class_view.h"
#include "class_view_node.h"
#include "editor_dialogs.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;

namespace {

// Fixture for the dialogs opened from the main menu. Each test registers a script with
// driver.expectDialog before choosing the menu item, because the item shows the dialog modally and
// only the script can fill it in and press its buttons.
class EditorDialogTest : public SettingsTest {
protected:
  // Set Version with the three fields typed as given; a refusal leaves the
  // dialog open, which is then cancelled.
  void setVersion(const std::string& family, const std::string& release, const std::string& workArea,
                  bool expectRefusal = false) {
    // The script captures by copy, so it keeps the typed fields and the refusal flag until it
    // runs, which happens during chooseMenuItem at the end of setVersion.
    driver.expectDialog(kVersionDialog, [=](vantri::Dialog& dialog) {
      dialog.entryField(kFamilyField).setText(family);
      dialog.entryField(kReleaseField).setText(release);
      dialog.entryField(kWorkAreaField).setText(workArea);
      dialog.press(kOkButton);
      // An accepted OK dismisses the dialog, so there is nothing left to press. A refused one
      // leaves it open, with the focus back on the family field whichever field was wrong; the
      // blank release and work area cases rely on that too.
      if (!expectRefusal) return;
      EXPECT_FALSE(dialog.isDismissed());
      EXPECT_EQ(dialog.focusControlId(), kFamilyField);
      dialog.press(kCancelButton);
    });
    chooseMenuItem(kSetVersionCommand);
  }
};

}  // namespace

TEST_F(EditorDialogTest, TheVersionIsShownAsItsFirstThreeWords) {
  struct Case {
    const char* version;
    std::vector<std::string> shown;
  };
  // Spaces and bars both separate words here: in "a b|c|d" the space splits off "b", so "d" is a
  // fourth word and is never shown. Missing words come out as empty fields.
  const Case cases[] = {{"fam|rel|wa", {"fam", "rel", "wa"}},
                        {"a b|c|d", {"a", "b", "c"}},
                        {"fam|rel", {"fam", "rel", ""}},
                        {"||", {"", "", ""}}};
  for (const Case& c : cases) {
    EXPECT_EQ(versionWords(c.version), c.shown) << c.version;
    // Each case loads its own version string first, so the dialog opens on that case's words
    // rather than on the fixture's version.
    window->versionString = c.version;
    driver.expectDialog(kVersionDialog, [&](vantri::Dialog& dialog) {
      EXPECT_EQ(dialog.entryField(kFamilyField).text(), c.shown[0]);
      EXPECT_EQ(dialog.entryField(kReleaseField).text(), c.shown[1]);
      EXPECT_EQ(dialog.entryField(kWorkAreaField).text(), c.shown[2]);
      EXPECT_EQ(dialog.entryField(kWorkAreaField).limit(), 256);
      EXPECT_EQ(dialog.focusControlId(), kFamilyField);
      dialog.press(kCancelButton);
    });
    chooseMenuItem(kSetVersionCommand);
    // Cancel is pressed inside the script, so the version string must still be exactly the one
    // loaded for this case.
    EXPECT_EQ(window->versionString, c.version) << "Cancel changes nothing";
  }
}

TEST_F(EditorDialogTest, TheVersionRefusesABlankFieldAndATooLongVersion) {
  const std::string hundred(100, 'v');
  struct Case {
    std::string family, release, workArea;
    int message;
  };
  // Blank means empty or whitespace only and gives message 16. The 17 cases join to 100 + 1 + 100
  // + 1 + 54 = 256 characters. The second of them still counts its leading space, so the length is
  // taken before stripping.
  const Case cases[] = {{"", "r", "w", 16},
                        {"f", " \t", "w", 16},
                        {"f", "r", "", 16},
                        {hundred, hundred, std::string(54, 'w'), 17},
                        {hundred, hundred, " " + std::string(53, 'w'), 17}};
  for (const Case& c : cases) {
    driver.clearMessages();
    setVersion(c.family, c.release, c.workArea, true);
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(driver.messages()[0].ownerId, kVersionDialog);
  }
  // All five were refused, so the version is still the fixture's default.
  EXPECT_EQ(window->versionString, "family|release|workarea");
  // 100 + 1 + 100 + 1 + 53 = 255 characters, one under the refused length, so this one is taken.
  setVersion(hundred, hundred, std::string(53, 'w'));
  EXPECT_EQ(window->versionString, hundred + "|" + hundred + "|" + std::string(53, 'w'));
}

TEST_F(EditorDialogTest, AnUnchangedVersionKeepsWhatIsLoaded) {
  window->versionString = "fam|rel|wa";
  loadSmallTree();
  // After stripping, the fields give the loaded "fam|rel|wa" again. The version counts as
  // unchanged, so the loaded classes and all four class view nodes survive.
  setVersion("fam  ", "\trel", " wa ");
  EXPECT_EQ(window->versionString, "fam|rel|wa");
  EXPECT_NE(window->loadedClasses, nullptr);
  EXPECT_EQ(window->classView().nodes().size(), 4u);
}

TEST_F(EditorDialogTest, ANewVersionDropsEverythingLoadedAndShowsInTheStatusLine) {
  window->versionString = "fam|rel|wa";
  loadSmallTree();
  RVMetaClass a = loaded("A");
  // Only the work area differs, once stripped, and that is enough for the whole model to be
  // dropped and A to be marked deleted.
  setVersion("fam", "rel", " other ");
  EXPECT_EQ(window->versionString, "fam|rel|other");
  EXPECT_EQ(window->loadedSubsystems, nullptr);
  EXPECT_EQ(window->loadedClasses, nullptr);
  EXPECT_EQ(window->classView().nodes().size(), 0u);
  EXPECT_TRUE(a->isDeleted());
  // The status line puts three spaces between the version and the component.
  EXPECT_EQ(window->statusText().text(), "Version: fam|rel|other   Component: component");
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(EditorDialogTest, VersionAndComponentHelp) {
  driver.expectDialog(kVersionDialog, [](vantri::Dialog& dialog) {
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  chooseMenuItem(kSetVersionCommand);
  driver.expectDialog(kComponentDialog, [](vantri::Dialog& dialog) {
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  chooseMenuItem(kSetComponentCommand);
  ASSERT_EQ(driver.helpRequests().size(), 2u);
  // Each dialog's Help button records its own panel number, in the order the buttons were pressed.
  EXPECT_EQ(driver.helpRequests()[0].panel, 7069);
  EXPECT_EQ(driver.helpRequests()[1].panel, 7076);
}

TEST_F(EditorDialogTest, TheComponentIsTakenAsTypedUnlessItIsBlank) {
  driver.expectDialog(kComponentDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kComponentField).text(), "component");
    EXPECT_EQ(dialog.focusControlId(), kComponentField);
    // A whitespace-only component is refused with message 22 and leaves the dialog open on its
    // field.
    dialog.entryField(kComponentField).type(" \t ");
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kComponentField);
    dialog.entryField(kComponentField).type("  parts team ");
    dialog.press(kOkButton);
  });
  chooseMenuItem(kSetComponentCommand);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{22});
  // Unlike the version fields, the component is stored with its surrounding spaces.
  EXPECT_EQ(window->componentString, "  parts team ");
  EXPECT_EQ(window->statusText().text(), "Version: family|release|workarea   Component:   parts team ");
}

TEST_F(EditorDialogTest, ZoomStartsAtTheViewSizeAndEachApplySetsTheSizeTheArmShows) {
  loadSmallTree();
  // The width at the starting size, to be compared after the zoom changes.
  int widthAt8 = node("BB").width();
  driver.expectDialog(kZoomDialog, [&](vantri::Dialog& dialog) {
    vantri::Slider& slider = dialog.slider(kZoomSlider);
    EXPECT_EQ(slider.tickCount(), 10);
    // The arm starts at tick 7, the tick for the view's starting size.
    EXPECT_EQ(slider.armTickOffset(), 7);
    EXPECT_EQ(slider.tickText(0), "10");
    EXPECT_EQ(slider.tickText(4), "50");
    EXPECT_EQ(slider.tickText(9), "100");
    EXPECT_EQ(slider.rect(), dialog.clientArea());
    EXPECT_EQ(dialog.focusControlId(), kZoomSlider);
    // The arm itself has the keyboard focus: the arrow keys move it at once.
    QWidget* focused = dialog.widget()->focusWidget();
    ASSERT_NE(qobject_cast<QSlider*>(focused), nullptr) << (focused ? focused->metaObject()->className() : "none");
    QTest::keyClick(focused, Qt::Key_Left);
    EXPECT_EQ(slider.armTickOffset(), 6);
    QTest::keyClick(focused, Qt::Key_Right);
    EXPECT_EQ(slider.armTickOffset(), 7);
    slider.moveArmToTick(9);
    EXPECT_TRUE(dialog.press(kApplyButton));
    EXPECT_FALSE(dialog.isDismissed());
    // Tick 9 is labelled "100" and gives a point size of 10; tick 0, labelled "10", gives 1. Apply
    // takes effect at once and leaves the dialog open.
    EXPECT_EQ(window->classView().pointSize(), 10);
    // Worked width at point size 10: 16 + 2 * 8 * 10 / 8 = 36.
    EXPECT_EQ(node("BB").width(), 16 + 2 * 8 * 10 / 8);
    slider.moveArmToTick(0);
    EXPECT_TRUE(dialog.press(kApplyButton));
    EXPECT_EQ(window->classView().pointSize(), 1);
    slider.moveArmToTick(4);
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  chooseMenuItem(kZoomCommand);
  EXPECT_EQ(window->classView().pointSize(), 1) << "Cancel keeps the size applied last";
  // At point size 1 the integer division gives 16 + 16 / 8 = 18. The tick 4 chosen before Cancel
  // was never applied.
  EXPECT_EQ(node("BB").width(), 16 + 2 * 8 * 1 / 8);
  EXPECT_NE(node("BB").width(), widthAt8);
  EXPECT_EQ(driver.helpRequests().at(0).panel, 7081);
}

TEST_F(EditorDialogTest, ProductInformationShowsEveryLineAndThePictureWholeAndOpensOverTheMainWindow) {
  driver.expectDialog(kProductInfoDialog, [this](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.staticText(kProductLineText).text(),
              "Orvanta Ostraval Velmora for Windows Version 2 Release 0 Modification 5 7103-K48");
    EXPECT_EQ(dialog.staticText(kProductLineText).font().points, 9);
    EXPECT_EQ(dialog.staticText(kProductLineText).font().family, "Helvetica");
    // The three smaller lines use 7 points, against 9 for the product line.
    for (int id : {452, 453, 454}) EXPECT_EQ(dialog.staticText(id).font().points, 7);
    EXPECT_EQ(dialog.bitmap(kProductPicture).bitmapId(), 2);
    // Each line in the font it is shown in, as Qt measures it.
    for (int id : {451, 452, 453, 454}) {
      auto* label = qobject_cast<QLabel*>(dialog.staticText(id).widget());
      ASSERT_NE(label, nullptr);
      QFontMetrics metrics(label->font());
      // Each label's text, measured in its own font, must fit its contents rectangle, so no line
      // is clipped.
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width()) << id;
      EXPECT_LE(metrics.height(), label->contentsRect().height()) << id;
      EXPECT_GE(dialog.staticText(id).rect().left, 0) << id;
      EXPECT_LE(dialog.staticText(id).rect().right, dialog.size().width) << id;
    }
    vantri::Rect picture = dialog.bitmap(kProductPicture).rect();
    EXPECT_EQ(picture.size(), (vantri::Size{368, 146}));
    EXPECT_GE(picture.left, 0);
    EXPECT_LE(picture.right, dialog.size().width);
    // Centred within one pixel: the margins to the left and the right differ by at most 1.
    EXPECT_LE(std::abs(picture.left - (dialog.size().width - picture.right)), 1) << "the picture is centred";
    vantri::PushButton& ok = dialog.pushButton(kOkButton);
    EXPECT_LE(std::abs(ok.rect().left - (dialog.size().width - ok.rect().right)), 1) << "OK is centred";
    // Opened over the middle of the main window, not at the screen's corner.
    QRect owner = window->widget()->frameGeometry();
    QRect shown = dialog.widget()->frameGeometry();
    EXPECT_NE(shown.topLeft(), QPoint(0, 0));
    // Within two pixels of the main window's centre on both axes.
    EXPECT_LE(std::abs(shown.center().x() - owner.center().x()), 2);
    EXPECT_LE(std::abs(shown.center().y() - owner.center().y()), 2);
    // press returns false for a button the dialog does not have.
    EXPECT_FALSE(dialog.press(kCancelButton)) << "OK is the only button";
    dialog.press(kOkButton);
  });
  chooseMenuItem(kProductInformationCommand);
}

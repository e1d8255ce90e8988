// The controls of the templates as a person uses them: limits, line breaks,
// sorted lists with handles, selections that only a person's choice announces,
// double clicks that reach the page, sliders and scroll bars.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QImage>
#include <array>

#include "ui_fixture.h"
#include "user_input.h"

using namespace vantri;

namespace {

// A page that hears what its controls report.
class Listener : public SelectHandler, public MouseClickHandler, public FocusHandler {
public:
  // Each Listener handler logs its event kind with the control id and returns false, so the event
  // is not consumed and still goes on to other handlers. The tests compare the whole log, in
  // order.
  bool onSelected(ControlEvent& event) override {
    log.push_back("selected " + std::to_string(event.controlId()));
    return false;
  }
  bool onEnter(ControlEvent& event) override {
    log.push_back("enter " + std::to_string(event.controlId()));
    return false;
  }
  // Only double clicks are logged. Single clicks and other mouse actions leave no line, so a
  // double click adds exactly one entry.
  bool onMouseClick(MouseClickEvent& event) override {
    if (event.action() == MouseAction::doubleClick)
      log.push_back("double click " + std::to_string(event.windowId()) + " button " + std::to_string(event.mouseButton()));
    return false;
  }
  bool onFocusGained(ControlEvent& event) override {
    log.push_back("gained " + std::to_string(event.controlId()));
    return false;
  }
  bool onFocusLost(ControlEvent& event) override {
    log.push_back("lost " + std::to_string(event.controlId()));
    return false;
  }
  std::vector<std::string> log;
};

// The fixture listens to template 114 (kAttributeDialog) as all three handler kinds before showing
// it. Each handleEventsFor call is qualified because Listener inherits one from every base, so an
// unqualified call would be ambiguous.
class ControlsTest : public UiTest {
protected:
  ControlsTest() {
    listener.SelectHandler::handleEventsFor(dialog);
    listener.MouseClickHandler::handleEventsFor(dialog);
    listener.FocusHandler::handleEventsFor(dialog);
    dialog.show();
  }
  // The dialog is declared before the listener, so it is built first and destroyed last. `frame`
  // comes from UiTest.
  Dialog dialog{114, frame};
  Listener listener;
};

}  // namespace

// The limit counts bytes and never splits a character. "héllo!" is 7 bytes, and a limit of 5 keeps
// h, é and l, l: 1 + 2 + 1 + 1 bytes. "hé" is 3 bytes; lowering the limit to 2 trims the text
// already there, and cutting after byte 2 would split é, so only "h" is left.
TEST_F(ControlsTest, EntryFieldsTakeAtMostTheirLimitInBytes) {
  EntryField& name = dialog.entryField(116);
  EXPECT_EQ(name.limit(), 256);
  name.setLimit(5);
  name.type("abcdefg");
  EXPECT_EQ(name.text(), "abcde");
  name.setText("h\xc3\xa9llo!");  // é takes two bytes, and is not cut in half
  EXPECT_EQ(name.text(), "h\xc3\xa9ll");
  name.setText("h\xc3\xa9");
  name.setLimit(2);
  EXPECT_EQ(name.text(), "h");
}

// setText from code still works before setReadOnly. type() simulates a person's keystrokes, which
// the read-only field drops.
TEST_F(ControlsTest, ReadOnlyFieldsRefuseWhatAPersonTypes) {
  EntryField& name = dialog.entryField(116);
  name.setText("kept");
  name.setReadOnly();
  name.type("typed");
  EXPECT_EQ(name.text(), "kept");
}

// Fields 251 of template 250 and 109 of template 102 are read-only in the template itself. A
// read-only control paints its Base role with the palette's Window colour, and an editable one
// keeps Base.
TEST_F(ControlsTest, ReadOnlyFieldsLookReadOnlyAndEditableOnesLookEditable) {
  Dialog ends(250, frame);
  Dialog general(102, frame);
  EntryField& editable = dialog.entryField(116);
  MultiLineEdit& description = dialog.multiLineEdit(122);
  // The reference colours come from the application palette for this widget, taken before any
  // control is changed.
  QPalette standard = QApplication::palette(editable.widget());
  auto base = [](const Window& control) { return control.widget()->palette().color(QPalette::Base); };
  for (EntryField* field : {&ends.entryField(251), &general.entryField(109)}) {
    EXPECT_TRUE(qobject_cast<QLineEdit*>(field->widget())->isReadOnly());
    EXPECT_EQ(base(*field), standard.color(QPalette::Window)) << field->id();
    field->setText("kept");
    // QTest::keyClicks bypasses type() and goes straight to Qt, so this shows the QLineEdit itself
    // refuses the input.
    QTest::keyClicks(field->widget(), "typed");
    EXPECT_EQ(field->text(), "kept");
  }
  EXPECT_EQ(base(editable), standard.color(QPalette::Base));
  // Without this check, the colour comparisons above would pass trivially in a style where Base
  // and Window are the same colour.
  EXPECT_NE(standard.color(QPalette::Base), standard.color(QPalette::Window));
  // Fields that turn read-only and back, as the passthru pages do it.
  description.setReadOnly();
  EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(description.widget())->isReadOnly());
  EXPECT_EQ(base(description), standard.color(QPalette::Window));
  // Turning read-only off restores the Base colour, so the passthru pages can switch a field back
  // and forth.
  description.setReadOnly(false);
  EXPECT_EQ(base(description), standard.color(QPalette::Base));
  // Real keystrokes still reach the untouched field, so read-only is a state of each control, not
  // of the dialog.
  QTest::keyClicks(editable.widget(), "typed");
  EXPECT_EQ(editable.text(), "typed");
}

// text() gives every line break as CR LF. A lone "\n" comes back as "\r\n", an existing "\r\n" is
// not doubled, and empty text stays empty.
TEST_F(ControlsTest, MultiLineEditsGiveTheirLinesWithCarriageReturnAndLineFeed) {
  MultiLineEdit& description = dialog.multiLineEdit(122);
  description.setText("first\r\nsecond\nthird");
  EXPECT_EQ(description.text(), "first\r\nsecond\r\nthird");
  description.setText("");
  EXPECT_EQ(description.text(), "");
}

// addAscending returns the index where the item landed. The handle is set at that index and must
// follow its text when later inserts shift it. Adding items leaves the list unselected.
TEST_F(ControlsTest, DropDownListsStartUnselectedAndSortTheirItemsWithTheirHandles) {
  DropDownList& index = dialog.dropDownList(124);
  EXPECT_EQ(index.selection(), -1);
  for (const char* text : {"ordered", "none", "Copy key", "ordered, no duplicates", "no duplicates"}) {
    int at = index.addAscending(text);
    index.setItemHandle(at, std::string(text) + " handle");
  }
  EXPECT_EQ(index.selection(), -1) << "adding items selects none";
  std::vector<std::string> texts;
  for (int i = 0; i < index.count(); ++i) {
    texts.push_back(index.itemText(i));
    EXPECT_EQ(index.itemHandleAs<std::string>(i), texts.back() + " handle");
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Copy key", "no duplicates", "none", "ordered", "ordered, no duplicates"}));
  // In the sorted list "ordered" sits at index 3; a text that is not present gives -1.
  EXPECT_EQ(index.locateText("ordered"), 3);
  EXPECT_EQ(index.locateText("missing"), -1);
  // Select "none" at index 2. "a first one" sorts to index 0 and pushes "none" to 3, yet the
  // selection follows the item; removing index 0 moves it back to 2, still selected.
  index.select(2);
  index.addAscending("a first one");
  EXPECT_EQ(index.selectedText(), "none") << "the selection stays on its item";
  index.remove(0);
  EXPECT_EQ(index.selectedText(), "none");
  // An index one past the end gives an empty handle rather than failing.
  EXPECT_FALSE(index.itemHandle(index.count()).has_value());
}

// select() from code raises no event. choose() acts as a person would and raises one selection
// event for control 124. choose() returns false for index 5 of a two-item list and for a disabled
// list.
TEST_F(ControlsTest, OnlyAPersonsChoiceRaisesTheSelectionEvent) {
  DropDownList& index = dialog.dropDownList(124);
  index.addAsLast("none");
  index.addAsLast("ordered");
  index.select(1);
  EXPECT_TRUE(listener.log.empty());
  EXPECT_TRUE(index.choose(0));
  EXPECT_EQ(index.selectedText(), "none");
  EXPECT_EQ(listener.log, std::vector<std::string>{"selected 124"});
  EXPECT_FALSE(index.choose(5));
  index.enable(false);
  EXPECT_FALSE(index.choose(1));
}

// In editable list 118, typed text that matches no item leaves the selection at -1. Sorted, the
// items are char and long, so select(1) replaces the text with "long". select(-1) clears the
// selection but keeps the typed text "other".
TEST_F(ControlsTest, EditableDropDownsKeepTheTypedText) {
  DropDownList& type = dialog.dropDownList(118);
  ASSERT_TRUE(type.isEditable());
  type.addAscending("long");
  type.addAscending("char");
  type.setText("my_type");
  EXPECT_EQ(type.text(), "my_type");
  EXPECT_EQ(type.selection(), -1);
  type.select(1);
  EXPECT_EQ(type.text(), "long");
  type.setText("other");
  type.select(-1);
  EXPECT_EQ(type.text(), "other");
}

// This reads the QComboBox directly. Inserting into an editable combo must not make Qt select an
// item or fill the line edit. Later inserts before the current item, such as "abc", keep both the
// typed text and the selected item.
TEST_F(ControlsTest, AnEditableListKeepsItsEmptyTextWhenItemsComeIn) {
  DropDownList& type = dialog.dropDownList(118);
  auto* combo = qobject_cast<QComboBox*>(type.widget());
  ASSERT_NE(combo, nullptr);
  for (const char* item : {"long", "char", "unsigned long"}) type.addAscending(item);
  type.addAsLast("sequence<octet>");
  EXPECT_EQ(combo->currentText(), "");
  EXPECT_EQ(combo->lineEdit()->text(), "");
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(type.text(), "");
  type.setText("my_type");
  type.addAscending("boolean");
  EXPECT_EQ(combo->currentText(), "my_type");
  type.select(type.locateText("long"));
  type.addAscending("abc");
  EXPECT_EQ(combo->currentText(), "long");
  EXPECT_EQ(type.selectedText(), "long");

  DropDownList& index = dialog.dropDownList(124);
  index.addAscending("none");
  EXPECT_EQ(index.selection(), -1) << "a list that takes no text starts unselected too";
}

// This uses template 326 (kStoredSubsystemsDialog) with its own listener. Sorted, the items are
// base and orders, so row 1 is "orders". Clicking 3 px inside its rectangle hits that row. The log
// shows the order: selection first, then the double click with button 1, then enter.
TEST_F(ControlsTest, ADoubleClickOnAListReachesTheOwnerAndEntersTheItem) {
  Dialog stored(326, frame);
  Listener pageListener;
  pageListener.SelectHandler::handleEventsFor(stored);
  pageListener.MouseClickHandler::handleEventsFor(stored);
  stored.show();
  ListBox& available = stored.listBox(327);
  available.addAscending("orders");
  available.addAscending("base");
  Rect item = available.itemRect(1);
  doubleClickMouse(available, 1, {item.left + 3, item.top + 3});
  EXPECT_EQ(available.selectedText(), "orders");
  EXPECT_EQ(pageListener.log,
            (std::vector<std::string>{"selected 327", "double click 327 button 1", "enter 327"}));
}

// List 328 is display-only per its template. Items can be added, but neither choose nor select
// selects one.
TEST_F(ControlsTest, DisplayOnlyListsShowButNeverSelect) {
  Dialog stored(326, frame);
  ListBox& loaded = stored.listBox(328);
  EXPECT_TRUE(loaded.isDisplayOnly());
  loaded.addAscending("orders");
  EXPECT_FALSE(loaded.choose(0));
  loaded.select(0);
  EXPECT_EQ(loaded.selection(), -1);
  EXPECT_EQ(loaded.count(), 1);
}

// The check box takes its text from the template. click() toggles it, and select(false) sets its
// state directly. press() refuses disabled button 504 and the check box 119. Only button 503
// delivers a command, with source pushButton.
TEST_F(ControlsTest, CheckBoxesAndDisabledButtons) {
  CheckBox& isStatic = dialog.checkBox(119);
  EXPECT_EQ(isStatic.text(), "Static");
  EXPECT_FALSE(isStatic.isSelected());
  isStatic.click();
  EXPECT_TRUE(isStatic.isSelected());
  isStatic.select(false);
  EXPECT_FALSE(isStatic.isSelected());

  CommandLog commands;
  commands.handleEventsFor(dialog);
  dialog.pushButton(504).enable(false);
  EXPECT_FALSE(dialog.press(504));
  EXPECT_FALSE(dialog.press(119)) << "a check box is not a button";
  EXPECT_TRUE(dialog.press(503));
  EXPECT_EQ(commands.commands, std::vector<int>{503});
  EXPECT_EQ(commands.sources, std::vector<CommandSource>{CommandSource::pushButton});
}

// The dialog is activated and pending events processed first, so it is the active window when
// focus moves. The expected log needs the lost event between the two gained ones.
TEST_F(ControlsTest, FocusChangesReachTheOwner) {
  dialog.widget()->activateWindow();
  QApplication::processEvents();
  dialog.entryField(116).setFocus();
  dialog.multiLineEdit(122).setFocus();
  EXPECT_EQ(dialog.focusControlId(), 122);
  EXPECT_EQ(listener.log, (std::vector<std::string>{"gained 116", "lost 116", "gained 122"}));
}

// A slider made in code with 10 ticks, offsets 0 to 9, becomes the client of template 340 and
// fills its client area. moveArmToTick(12) stops at the last tick, 9; tick 10 is out of range and
// has no text.
TEST_F(ControlsTest, SlidersMoveTheirArmOverTheTicks) {
  Dialog zoom(340, frame);
  Slider slider(341, zoom, 10);
  zoom.setClient(slider);
  EXPECT_EQ(&zoom.slider(341), &slider) << "a control made by code is found by id too";
  EXPECT_EQ(slider.rect(), zoom.clientArea());
  slider.setTickText(0, "10");
  slider.setTickText(9, "100");
  slider.moveArmToTick(7);
  EXPECT_EQ(slider.armTickOffset(), 7);
  slider.moveArmToTick(12);
  EXPECT_EQ(slider.armTickOffset(), 9);
  EXPECT_EQ(slider.tickText(9), "100");
  EXPECT_EQ(slider.tickText(10), "");
}

namespace {
// ScrollLog records the id, the code, the new position, and the box position at the moment the
// event is handled.
class ScrollLog : public ScrollHandler {
public:
  bool onScroll(ScrollEvent& event) override {
    log.push_back({event.scrollBar().id(), event.code(), event.newPosition(), event.scrollBar().scrollBoxPosition()});
    return false;
  }
  std::vector<std::array<int, 4>> log;
};
}  // namespace

// Trace from position 10: lineDown reports 11 while the box is still at 10. pageUp from 11 reports
// 1, a page of 10 here. The drag to 14 gives thumbTrack while the box is at 1, then thumbPosition
// once it has moved. The box moves only after each handler has run.
TEST_F(ControlsTest, ScrollBarsReportTheWindowSystemsCodesToTheirOwner) {
  ScrollBar vertical(9000, frame, true);
  EXPECT_EQ(vertical.high() - vertical.low(), 100);
  vertical.moveScrollBoxTo(10);
  ScrollLog scrolls;
  scrolls.handleEventsFor(frame);
  vertical.scroll(lineDown);
  vertical.scroll(pageUp);
  vertical.dragScrollBoxTo(14);
  // id, code, new position, position while the event is handled
  EXPECT_EQ(scrolls.log, (std::vector<std::array<int, 4>>{
                             {9000, lineDown, 11, 10}, {9000, pageUp, 1, 11}, {9000, thumbTrack, 14, 1}, {9000, thumbPosition, 14, 14}}));
  EXPECT_EQ(vertical.scrollBoxPosition(), 14);
}

// Bitmap control 455 of template 450 shows resource 2 (kProductBitmap) at the bitmap's own size.
// The pixel at (2, 2) shows that renderImage really draws the picture.
TEST_F(ControlsTest, BitmapControlsShowTheirBitmapResource) {
  Dialog info(450, frame);
  Bitmap& picture = info.bitmap(455);
  EXPECT_EQ(picture.bitmapId(), 2);
  EXPECT_EQ(picture.size(), (Size{368, 146}));
  QImage image = picture.renderImage();
  EXPECT_EQ(image.pixelColor(2, 2), QColor(224, 232, 240)) << "the picture's own background";
  EXPECT_EQ(info.staticText(451).text(),
            "Orvanta Ostraval Velmora for Windows Version 2 Release 0 Modification 5 7103-K48");
}

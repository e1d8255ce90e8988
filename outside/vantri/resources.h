// The resources a program hands the window layer: dialog templates (tables of
// controls keyed by id), menus, the string table and bitmaps, all found by id.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry.h"

namespace vantri {

class Painter;

enum class ControlKind {
  entryField,        // one line of text, with a limit in bytes
  multiLineEdit,     // free text over several lines
  dropDownList,      // a list that opens below a field; only its items can be chosen
  editableDropDown,  // the same, and the field takes free text
  listBox,           // a list of items in a box
  checkBox,
  pushButton,
  staticText,
  slider,            // an arm over ticks
  bitmap,            // a picture from a bitmap resource
  scrollBar,
};

// Style bits of a control in a template.
enum ControlStyle : unsigned {
  readOnly = 1u << 0,     // entry fields and multi-line edits: shown, not edited
  displayOnly = 1u << 1,  // list boxes: shown and scrolled, never selected
  defaultButton = 1u << 2,
  hidden = 1u << 3,
  vertical = 1u << 4,     // scroll bars and sliders
};

// An unnumbered static text (a label); it cannot be found by id.
inline constexpr int kUnnumbered = -1;

struct ControlSpec {
  int id = kUnnumbered;
  ControlKind kind = ControlKind::staticText;
  Rect rect;           // in the template's client area, in pixels
  std::string text;    // the text of a button, check box or static text
  int limit = 0;       // entry fields: the most bytes taken (0 = no limit); sliders: the ticks
  unsigned style = 0;  // ControlStyle bits
  int bitmapId = 0;    // bitmap controls: the bitmap resource shown
};

struct DialogTemplate;

// The room a control needs to show its text or picture whole, in the font it is
// shown in; index: the control's place in the template. No value: the control is
// hidden and takes no room.
using ControlMeasure = std::function<std::optional<Size>(size_t index)>;
// Places a template's controls again for the room they need.
using TemplateLayout = std::function<void(DialogTemplate&, const ControlMeasure&)>;

struct DialogTemplate {
  int id = 0;
  std::string caption;
  Size size;
  int helpPanel = 0;    // 0: the dialog has no help panel
  int closeButton = 0;  // the button that closing the window presses; 0: closing dismisses with 0
  Rect clientArea;      // where a window that the dialog makes its client goes
  std::vector<ControlSpec> controls;
  // Lays out the controls, the size and the client area again; null for a
  // template of fixed coordinates.
  TemplateLayout layout;

  const ControlSpec* control(int controlId) const;
};

struct MenuItem {
  int command = 0;       // 0 for a separator or a sub-menu
  std::string text;      // "&" marks the mnemonic; empty for a separator
  std::vector<MenuItem> items;  // a sub-menu when not empty
  bool disabled = false;

  static MenuItem item(int command, std::string text) { return {command, std::move(text), {}, false}; }
  static MenuItem separator() { return {}; }
  static MenuItem subMenu(std::string text, std::vector<MenuItem> items) { return {0, std::move(text), std::move(items), false}; }
  bool isSeparator() const { return command == 0 && items.empty(); }
};

struct MenuResource {
  int id = 0;
  std::vector<MenuItem> items;  // the pull-downs of a menu bar, or the items of a pop-up menu

  const MenuItem* find(int command) const;
};

// A picture drawn by code through the painter interface, at a fixed size.
struct BitmapResource {
  int id = 0;
  Size size;
  std::function<void(Painter&)> draw;
};

class ResourceError : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class Resources {
public:
  // Each add refuses (ResourceError) an id that is already taken, and a template
  // with two controls of one id.
  void add(DialogTemplate dialogTemplate);
  void add(MenuResource menu);
  void add(BitmapResource bitmap);
  void addString(int id, std::string text);

  // Each lookup throws ResourceError naming the id when there is none.
  const DialogTemplate& dialogTemplate(int id) const;
  const MenuResource& menu(int id) const;
  const BitmapResource& bitmap(int id) const;
  // The string of the table, or null.
  const std::string* string(int id) const;
  std::string stringOr(int id, std::string fallback) const;

  const std::map<int, DialogTemplate>& dialogTemplates() const { return templates_; }
  const std::map<int, MenuResource>& menus() const { return menus_; }
  const std::map<int, std::string>& strings() const { return strings_; }

private:
  std::map<int, DialogTemplate> templates_;
  std::map<int, MenuResource> menus_;
  std::map<int, BitmapResource> bitmaps_;
  std::map<int, std::string> strings_;
};

const char* controlKindName(ControlKind kind);

}  // namespace vantri

// The editor's resource tables, by the ids its windows use.
#include "velmora_resources.h"

#include "command_ids.h"
#include "painter.h"
#include "template_builder.h"

namespace vantri {

namespace {

constexpr auto kEntry = ControlKind::entryField;
constexpr auto kDropDown = ControlKind::dropDownList;
constexpr auto kEditableDropDown = ControlKind::editableDropDown;
constexpr auto kListBox = ControlKind::listBox;
constexpr auto kMultiLine = ControlKind::multiLineEdit;

const ButtonSpec kOk{502, "OK", true};
const ButtonSpec kCancel{503, "Cancel"};
const ButtonSpec kHelp{504, "Help"};
const std::vector<ButtonSpec> kOkCancelHelp{kOk, kCancel, kHelp};
const std::vector<ButtonSpec> kMemberListButtons{{500, "Add...", true}, {501, "Edit..."}, {506, "Delete"}, kHelp};

// The pages of the class settings notebook.
void addPages(Resources& resources) {
  resources.add(TemplateBuilder(100, "Class Description", 2002)
                    .box(101, kMultiLine, "Class Description", 12)
                    .buttons({kHelp})
                    .build());
  resources.add(TemplateBuilder(102, "General", 7027)
                    .field(103, kEntry, "Class Name:", 256)
                    .field(104, kDropDown, "Super Class Name:")
                    .field(106, kDropDown, "Subsystem Name:")
                    .field(109, kEntry, "DLL Name:", 256, readOnly)
                    .field(110, kDropDown, "Class Extent:")
                    .buttons({kHelp})
                    .build());
  resources.add(TemplateBuilder(111, "Attributes", 2006)
                    .box(113, kListBox, "Class Attribute Names", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(130, "Relationships", 2009)
                    .box(131, kListBox, "Class Relationship Names", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(300, "Methods", 2012)
                    .box(301, kListBox, "Class Methods", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(390, "Class Constraints", 7028)
                    .field(391, kEntry, "Create Methods:", 500)
                    .field(392, kEntry, "Delete Methods:", 500)
                    .buttons({kHelp})
                    .build());
  resources.add(TemplateBuilder(380, "Attr. Constraints", 7030)
                    .box(381, kListBox, "Attributes with Update Constraints", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(420, "HPP Passthru", 8011)
                    .box(421, kMultiLine, "Cache HPP Passthru Text", 6)
                    .box(422, kMultiLine, "Server HPP Passthru Text", 6)
                    .buttons({kHelp})
                    .build());
  resources.add(TemplateBuilder(430, "CPP Passthru", 8012)
                    .box(431, kMultiLine, "Cache CPP Passthru Text", 6)
                    .box(432, kMultiLine, "Server CPP Passthru Text", 6)
                    .buttons({kHelp})
                    .build());
}

// The dialogs that edit a member of a class.
void addMemberDialogs(Resources& resources) {
  resources.add(TemplateBuilder(114, "Attribute Settings", 3007)
                    .field(116, kEntry, "Name:", 256)
                    .field(118, kEditableDropDown, "Type:")
                    .field(124, kDropDown, "Index:")
                    .checkBoxes({{119, "Static"},
                                 {120, "Read Only"},
                                 {121, "No Data"},
                                 {126, "Nonversioned"},
                                 {127, "No Inherit"},
                                 {128, "User Setter"},
                                 {129, "Disallow Type Change"}})
                    .box(122, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(132, "Relationship Settings", 3013)
                    .field(143, kEntry, "Name:", 256)
                    .field(144, kDropDown, "Return Class:")
                    .field(141, kEntry, "Inverse Rel Name:", 256)
                    .field(142, kDropDown, "Relationship Class:")
                    .field(139, kEntry, "Minimum Value:", 50)
                    .field(140, kEntry, "Maximum Value:", 50)
                    .box(146, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(302, "Method Settings", 3020)
                    .field(303, kEntry, "Name:", 256)
                    .field(304, kEntry, "Return Type:", 256)
                    .fieldBetween(313, "Parameters:", 500, "(", ")")
                    .checkBoxes({{307, "Initialize Method"},
                                 {314, "Finalize Method"},
                                 {331, "Cache Method"},
                                 {332, "Server Method"},
                                 {319, "Constant"},
                                 {328, "Constructor"},
                                 {329, "Overloaded"},
                                 {330, "Override"},
                                 {305, "Private"},
                                 {306, "Protected"},
                                 {308, "Public"},
                                 {309, "Static"},
                                 {318, "Versioned"},
                                 {310, "Virtual"}})
                    .box(312, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(250, "Source/Target Settings", 3029)
                    .field(251, kEntry, "Name:", 256, readOnly)
                    .field(254, "Source Class:", 255, kDropDown)
                    .field(256, "Source Attribute:", 253, kEntry, 256)
                    .field(133, kDropDown, "Cardinality:")
                    .checkBoxes({{137, "Allow Duplicates"},
                                 {135, "Controlling"},
                                 {136, "Mandatory"},
                                 {148, "No Inherit"},
                                 {138, "Ordered"},
                                 {134, "Primary"},
                                 {147, "Protected"}})
                    .box(258, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(382, "Define Attribute Constraints", 7046)
                    .box(383, kListBox, "Attributes", 8)
                    .field(384, kEntry, "Update Methods:", 500)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
}

// The dialogs that make classes and set the editor's version, component and zoom.
void addUtilityDialogs(Resources& resources) {
  resources.add(TemplateBuilder(230, "Add New Class", 3001)
                    .field(233, kEntry, "New Class Name:", 256)
                    .field(236, kDropDown, "Subsystem Name:")
                    .field(234, kDropDown, "Super Class Name:")
                    .buttons({{500, "Add...", true}, kCancel, kHelp})
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(370, "Create Relationship Class", 7086)
                    .field(371, "Source Class:", 372, kEntry, 256, readOnly)
                    .field(373, "Target Class:", 374, kDropDown)
                    .field(375, kEntry, "Rel Class Name:", 256)
                    .field(376, "Source Class Cardinality:", 377, kDropDown)
                    .buttons({{507, "Create", true}, kCancel, kHelp})
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(350, "Ostraval Version", 7069)
                    .field(351, kEntry, "Family:", 256)
                    .field(352, kEntry, "Release:", 256)
                    .field(353, kEntry, "Work Area:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(360, "Ostraval Component", 7076)
                    .field(361, kEntry, "Component:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  // The dialog makes its slider 341 itself, as its client.
  resources.add(TemplateBuilder(340, "Zoom Control", 7081)
                    .clientSpace(64)
                    .buttons({{505, "Apply"}, kCancel, kHelp})
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(450, "Product Information")
                    .picture(455, 2, {368, 146})
                    .text(451, "Orvanta Ostraval Velmora for Windows Version 2 Release 0 Modification 5 7103-K48")
                    .text(452, "This program and its documentation are protected by copyright.")
                    .text(453, "Using, copying and passing on this program are bound by the terms of its licence.")
                    .text(454, "Names of products may be marks of their owners.")
                    .buttons({kOk})
                    .closeButton(502)
                    .build());
}

// The dialogs of the subsystem commands.
void addSubsystemDialogs(Resources& resources) {
  resources.add(TemplateBuilder(323, "Loaded Subsystems", 7059)
                    .box(322, kListBox, "", 10, displayOnly)
                    .buttons({kOk, kHelp})
                    .closeButton(502)
                    .build());
  resources.add(TemplateBuilder(320, "Subsystem Selection", 7064)
                    .field(321, kDropDown, "Select a Subsystem:")
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(324, "Create Subsystem", 7054)
                    .field(325, kEntry, "New Subsystem Name:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(326, "Stored Subsystems", 8016)
                    .box(327, kListBox, "Available for Load", 8)
                    .box(328, kListBox, "Currently Loaded", 6, displayOnly)
                    .buttons({{502, "Load", true}, kCancel, kHelp})
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(400, "Rename Subsystem", 8018)
                    .field(401, kDropDown, "Subsystem:")
                    .field(402, kEntry, "New Name:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(503)
                    .build());
  resources.add(TemplateBuilder(329, "Delete Subsystem", 8017)
                    .box(330, kListBox, "", 10)
                    .buttons({{502, "Delete", true}, kCancel, kHelp})
                    .closeButton(503)
                    .build());
}

void addMenus(Resources& resources) {
  using I = MenuItem;
  using namespace velmora;
  resources.add(MenuResource{
      5000,
      {I::subMenu(
           "&Subsystem",
           {I::item(kNewSubsystemCommand, "&New..."), I::separator(), I::item(kLoadSubsystemCommand, "&Load..."),
            I::item(kSaveSubsystemCommand, "&Save..."), I::item(kDeleteSubsystemCommand, "&Delete..."),
            I::item(kRenameSubsystemCommand, "&Rename..."), I::separator(),
            I::item(kIntegrateClsCommand, "Integrate &CLS..."), I::separator(), I::item(kClearAllCommand, "Clear &All"),
            I::item(kListLoadedCommand, "L&ist Loaded..."), I::item(kVerifySubsystemCommand, "&Verify...")}),
       I::subMenu("&Ostra",
                  {I::item(kSetComponentCommand, "Set &Component..."), I::item(kSetVersionCommand, "Set &Version..."),
                   I::separator(), I::item(kInitializeVersionCommand, "&Initialize Version")}),
       I::subMenu("&Generate", {I::subMenu("&IDL", {I::item(kGenerateCacheIdlCommand, "&Cache IDL..."),
                                                    I::item(kGenerateServerIdlCommand, "&Server IDL...")}),
                                I::subMenu("&C++", {I::item(kGenerateCacheCppCommand, "&Cache C++..."),
                                                    I::item(kGenerateServerCppCommand, "&Server C++...")}),
                                I::separator(), I::item(kGenerateClsCommand, "C&LS...")}),
       I::subMenu("&Edit",
                  {I::item(kAddClassCommand, "&Add..."), I::separator(), I::item(kSelectAllCommand, "&Select All"),
                   I::item(kDeselectAllCommand, "&Deselect All"), I::separator(), I::item(kCutCommand, "C&ut"),
                   I::item(kCopyCommand, "&Copy"), I::item(kPasteCommand, "&Paste")}),
       I::subMenu("Se&lected",
                  {I::item(kDeleteSelectedCommand, "&Delete"), I::item(kSelectedSettingsCommand, "&Settings")}),
       I::subMenu("&View", {I::item(kHorizontalTreeCommand, "&Horizontal"), I::item(kVerticalTreeCommand, "&Vertical"),
                            I::separator(), I::item(kZoomCommand, "&Zoom...")}),
       I::subMenu("&Help", {I::item(kHelpIndexCommand, "Help &Index"), I::item(kGeneralHelpCommand, "General &Help"),
                            I::item(kHelpContentsCommand, "Help &Contents"), I::item(kUsingHelpCommand, "&Using Help"),
                            I::separator(), I::item(kProductInformationCommand, "&Product Information")})}});
  // The pop-up menu of a class box, and of the root box "ADObject".
  resources.add(MenuResource{kClassPopupMenu,
                             {I::item(kClassSettingsCommand, "&Settings"), I::item(kAddChildCommand, "&Add Child"),
                              I::subMenu("Create &Relationship", {I::item(kRelationshipAsSourceCommand, "As &Source"),
                                                                  I::item(kRelationshipAsTargetCommand, "As &Target")}),
                              I::item(kDeleteClassCommand, "&Delete"), I::item(kExpandCommand, "&Expand"),
                              I::item(kCollapseCommand, "&Collapse")}});
  resources.add(MenuResource{kRootPopupMenu,
                             {I::item(kAddChildCommand, "&Add Child"), I::item(kExpandCommand, "&Expand"),
                              I::item(kCollapseCommand, "&Collapse")}});
}

void addStrings(Resources& resources) {
  const std::pair<int, const char*> strings[] = {
      {4000, "General"},
      {4001, "Description"},
      {4002, "Attributes"},
      {4003, "Relationships"},
      {4004, "Methods"},
      {4005, "Attr. Constraints"},
      {4006, "Constraints"},
      {4007, "HPP Passthru"},
      {4008, "CPP Passthru"},
      {4020, "char"},
      {4021, "enum"},
      {4022, "double"},
      {4023, "float"},
      {4024, "boolean"},
      {4025, "string"},
      {4026, "short"},
      {4027, "long"},
      {4028, "unsigned short"},
      {4029, "unsigned long"},
      {4030, "sequence<octet>"},
      {4040, "none"},
      {4041, "ordered"},
      {4042, "no duplicates"},
      {4043, "copy key"},
      {4044, "ordered, no duplicates"},
      {4045, "ordered, copy key"},
      {4050, "one to one"},
      {4051, "one to many"},
      {4052, "many to one"},
      {4053, "many to many"},
      {5000, "Ostraval PXNA Velmora"},
      {5007, "Object Settings"},
      {5999, "Choose a command from the menu, or click a class with the right mouse button"},
      {6000, "Subsystem options"},
      {6001, "Define a new subsystem"},
      {6002, "Load a subsystem from a DLL"},
      {6003, "Load the base subsystem"},
      {6004, "Generate options"},
      {6005, "Generate an IDL file from a subsystem"},
      {6006, "Generate a CLS file from a subsystem"},
      {6007, "Generate a CPP file from a subsystem"},
      {6008, "Edit options"},
      {6009, "Add a child class"},
      {6010, "Move to the clipboard"},
      {6011, "Copy to the clipboard"},
      {6012, "Copy from the clipboard"},
      {6013, "Selected options"},
      {6014, "Delete selected classes"},
      {6015, "Open settings for selected classes"},
      {6016, "View options"},
      {6017, "Zoom class tree view"},
      {6018, "Show hierarchy as horizontal tree"},
      {6019, "Show hierarchy as vertical tree"},
      {6020, "Help options"},
      {6021, "Product Information about Velmora"},
      {6022, "Help index"},
      {6023, "List currently loaded subsystems"},
      {6024, "Verify a subsystem's integrity"},
      {6025, "Save a subsystem into Ostraval"},
      {6026, "Load a subsystem from a CLS file"},
      {6029, "Select all classes"},
      {6030, "Deselect all classes"},
      {6031, "Subsystem load options"},
      {6032, "Load a subsystem from Ostraval"},
      {6033, "Specify the Ostraval version"},
      {6034, "Specify the Ostraval component"},
      {6035, "General help for the Velmora"},
      {6036, "Tips for using the help facility"},
      {6037, "Velmora help contents"},
      {6039, "Ostraval options"},
      {6040, "Initialize a Ostraval version with the base subsystems"},
      {6041, "Delete a subsystem from Velmora and from Ostraval."},
      {6042, "Hide a currently loaded subsystem's classes"},
      {6043, "Show a currently hidden subsystem's classes"},
      {6044, "Clear all subsystems from Velmora's memory"},
      {6049, "Rename a subsystem in Velmora."},
  };
  for (const auto& [id, text] : strings) resources.addString(id, text);
}

// Bitmap 2 of the product information: a small class tree of our own.
void drawProductPicture(Painter& painter) {
  constexpr Rgb kBackground{224, 232, 240};
  constexpr Rgb kInk{32, 48, 96};
  painter.fillRect({0, 0, 368, 146}, kBackground);
  painter.setFont({"Helvetica", 11});
  const Rect root{124, 14, 244, 46};
  const Rect children[] = {{40, 96, 120, 124}, {144, 96, 224, 124}, {248, 96, 328, 124}};
  painter.frameRoundRect(root, {30, 30}, kInk);
  for (const Rect& child : children) {
    painter.frameRoundRect(child, {30, 30}, kInk);
    painter.drawLine({(root.left + root.right) / 2, root.bottom}, {(child.left + child.right) / 2, child.top}, kInk);
  }
  painter.drawText({150, 20}, "Velmora", kInk);
}

void addBitmaps(Resources& resources) { resources.add(BitmapResource{2, {368, 146}, drawProductPicture}); }

}  // namespace

Resources velmoraResources() {
  Resources resources;
  addPages(resources);
  addMemberDialogs(resources);
  addUtilityDialogs(resources);
  addSubsystemDialogs(resources);
  addMenus(resources);
  addStrings(resources);
  addBitmaps(resources);
  return resources;
}

}  // namespace vantri

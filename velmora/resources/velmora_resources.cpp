// The editor's resource tables, by the ids its windows use.
#include "velmora_resources.h"

#include "command_ids.h"
#include "control_ids.h"
#include "help_panels.h"
#include "painter.h"
#include "string_ids.h"
#include "template_builder.h"
#include "template_ids.h"

namespace vantri {

namespace {

using namespace velmora;

// Short names for the control kinds used by the field and box calls below.
constexpr auto kEntry = ControlKind::entryField;
constexpr auto kDropDown = ControlKind::dropDownList;
constexpr auto kEditableDropDown = ControlKind::editableDropDown;
constexpr auto kListBox = ControlKind::listBox;
constexpr auto kMultiLine = ControlKind::multiLineEdit;

// OK, Cancel and Help are shared by most templates. Only the first button of a row is given the
// third value true: OK here, and Add..., Create, Load and Delete where they lead a row. Apply
// leads the zoom row without it.
const ButtonSpec kOk{kOkButton, "OK", true};
const ButtonSpec kCancel{kCancelButton, "Cancel"};
const ButtonSpec kHelp{kHelpButton, "Help"};
// The row of the editing dialogs. Each template that uses it names kCancelButton as its
// closeButton, which the resource test requires to be a push button of the same template.
const std::vector<ButtonSpec> kOkCancelHelp{kOk, kCancel, kHelp};
// The row under a member list, shared by the attributes, relationships, methods and attribute
// constraints pages. Its Add... button reuses kAddButton, as does the add class dialog.
const std::vector<ButtonSpec> kMemberListButtons{
    {kAddButton, "Add...", true}, {kEditButton, "Edit..."}, {kDeleteButton, "Delete"}, kHelp};

// The pages of the class settings notebook.
void addPages(Resources& resources) {
  // TemplateBuilder takes no coordinates: it lays the controls out from the order and kind of the
  // calls, and the layout tests check the rectangles that build() produces. Each template is added
  // under its id, with its title and help panel.
  resources.add(TemplateBuilder(kDescriptionPage, "Class Description", kDescriptionPageHelp)
                    .box(kClassDescriptionText, kMultiLine, "Class Description", 12)
                    .buttons({kHelp})
                    .build());
  // Five labelled fields in one column. The number after an entry field's label is its text limit,
  // 256 for a name. readOnly keeps the DLL name from being edited.
  resources.add(TemplateBuilder(kGeneralPage, "General", kGeneralPageHelp)
                    .field(kClassNameField, kEntry, "Class Name:", 256)
                    .field(kSuperClassList, kDropDown, "Super Class Name:")
                    .field(kSubsystemList, kDropDown, "Subsystem Name:")
                    .field(kDllNameField, kEntry, "DLL Name:", 256, readOnly)
                    .field(kClassExtentList, kDropDown, "Class Extent:")
                    .buttons({kHelp})
                    .build());
  // The attributes, relationships and methods pages differ only in their list, its label and their
  // help panel. All three use the member list buttons.
  resources.add(TemplateBuilder(kAttributesPage, "Attributes", kAttributesPageHelp)
                    .box(kAttributeNamesList, kListBox, "Class Attribute Names", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(kRelationshipsPage, "Relationships", kRelationshipsPageHelp)
                    .box(kRelationshipNamesList, kListBox, "Class Relationship Names", 10)
                    .buttons(kMemberListButtons)
                    .build());
  resources.add(TemplateBuilder(kMethodsPage, "Methods", kMethodsPageHelp)
                    .box(kMethodNamesList, kListBox, "Class Methods", 10)
                    .buttons(kMemberListButtons)
                    .build());
  // Create and delete method fields of 500 characters each, the limit the notebook test reads back
  // from the constraints page.
  resources.add(TemplateBuilder(kConstraintsPage, "Class Constraints", kConstraintsPageHelp)
                    .field(kCreateMethodsField, kEntry, "Create Methods:", 500)
                    .field(kDeleteMethodsField, kEntry, "Delete Methods:", 500)
                    .buttons({kHelp})
                    .build());
  // The title matches the tab string "Attr. Constraints", while the page above is titled "Class
  // Constraints" under the tab "Constraints".
  resources.add(TemplateBuilder(kAttrConstraintsPage, "Attr. Constraints", kAttrConstraintsPageHelp)
                    .box(kConstrainedAttributesList, kListBox, "Attributes with Update Constraints", 10)
                    .buttons(kMemberListButtons)
                    .build());
  // Two multi-line boxes, one for the cache text and one for the server text. The CPP page below
  // has the same shape.
  resources.add(TemplateBuilder(kHppPassthruPage, "HPP Passthru", kHppPassthruPageHelp)
                    .box(kCacheHppPassthruText, kMultiLine, "Cache HPP Passthru Text", 6)
                    .box(kServerHppPassthruText, kMultiLine, "Server HPP Passthru Text", 6)
                    .buttons({kHelp})
                    .build());
  resources.add(TemplateBuilder(kCppPassthruPage, "CPP Passthru", kCppPassthruPageHelp)
                    .box(kCacheCppPassthruText, kMultiLine, "Cache CPP Passthru Text", 6)
                    .box(kServerCppPassthruText, kMultiLine, "Server CPP Passthru Text", 6)
                    .buttons({kHelp})
                    .build());
}

// The dialogs that edit a member of a class.
void addMemberDialogs(Resources& resources) {
  // Name, type and index, seven check boxes, a description, and OK, Cancel and Help. The type list
  // is editable, so a type not in the list can be typed; the index list is not editable.
  resources.add(TemplateBuilder(kAttributeDialog, "Attribute Settings", kAttributeDialogHelp)
                    .field(kAttributeNameField, kEntry, "Name:", 256)
                    .field(kAttributeTypeList, kEditableDropDown, "Type:")
                    .field(kAttributeIndexList, kDropDown, "Index:")
                    .checkBoxes({{kAttributeStaticBox, "Static"},
                                 {kAttributeReadOnlyBox, "Read Only"},
                                 {kAttributeNoDataBox, "No Data"},
                                 {kAttributeNonversionedBox, "Nonversioned"},
                                 {kAttributeNoInheritBox, "No Inherit"},
                                 {kAttributeUserSetterBox, "User Setter"},
                                 {kAttributeDisallowTypeChangeBox, "Disallow Type Change"}})
                    .box(kAttributeDescriptionText, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // The minimum and maximum values are limited to 50 characters and the names to 256. This dialog
  // has no check boxes.
  resources.add(TemplateBuilder(kRelationshipDialog, "Relationship Settings", kRelationshipDialogHelp)
                    .field(kRelationshipNameField, kEntry, "Name:", 256)
                    .field(kReturnClassList, kDropDown, "Return Class:")
                    .field(kInverseNameField, kEntry, "Inverse Rel Name:", 256)
                    .field(kRelationshipClassList, kDropDown, "Relationship Class:")
                    .field(kMinimumValueField, kEntry, "Minimum Value:", 50)
                    .field(kMaximumValueField, kEntry, "Maximum Value:", 50)
                    .box(kRelationshipDescriptionText, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // fieldBetween gives the parameters entry the texts "(" and ")" as well as its label, and a
  // limit of 500. The fourteen check boxes are the most of any template here, and the layout test
  // checks that each shows its label whole.
  resources.add(TemplateBuilder(kMethodDialog, "Method Settings", kMethodDialogHelp)
                    .field(kMethodNameField, kEntry, "Name:", 256)
                    .field(kReturnTypeField, kEntry, "Return Type:", 256)
                    .fieldBetween(kParametersField, "Parameters:", 500, "(", ")")
                    .checkBoxes({{kInitializeMethodBox, "Initialize Method"},
                                 {kFinalizeMethodBox, "Finalize Method"},
                                 {kCacheMethodBox, "Cache Method"},
                                 {kServerMethodBox, "Server Method"},
                                 {kConstantMethodBox, "Constant"},
                                 {kConstructorMethodBox, "Constructor"},
                                 {kOverloadedMethodBox, "Overloaded"},
                                 {kOverrideMethodBox, "Override"},
                                 {kPrivateMethodBox, "Private"},
                                 {kProtectedMethodBox, "Protected"},
                                 {kPublicMethodBox, "Public"},
                                 {kStaticMethodBox, "Static"},
                                 {kVersionedMethodBox, "Versioned"},
                                 {kVirtualMethodBox, "Virtual"}})
                    .box(kMethodDescriptionText, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // This form of field takes the label's id before its text and the input's id after it. The Name
  // field is read only.
  resources.add(TemplateBuilder(kSourceTargetDialog, "Source/Target Settings", kSourceTargetDialogHelp)
                    .field(kEndNameField, kEntry, "Name:", 256, readOnly)
                    .field(kEndClassLabel, "Source Class:", kEndClassList, kDropDown)
                    .field(kEndAttributeLabel, "Source Attribute:", kEndAttributeField, kEntry, 256)
                    .field(kEndCardinalityList, kDropDown, "Cardinality:")
                    .checkBoxes({{kEndAllowDuplicatesBox, "Allow Duplicates"},
                                 {kEndControllingBox, "Controlling"},
                                 {kEndMandatoryBox, "Mandatory"},
                                 {kEndNoInheritBox, "No Inherit"},
                                 {kEndOrderedBox, "Ordered"},
                                 {kEndPrimaryBox, "Primary"},
                                 {kEndProtectedBox, "Protected"}})
                    .box(kEndDescriptionText, kMultiLine, "Description", 4)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // The list is followed by one 500-character field for the update methods.
  resources.add(TemplateBuilder(kAttrConstraintsDialog, "Define Attribute Constraints", kAttrConstraintsDialogHelp)
                    .box(kConstraintAttributesList, kListBox, "Attributes", 8)
                    .field(kUpdateMethodsField, kEntry, "Update Methods:", 500)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
}

// The dialogs that make classes and set the editor's version, component and zoom.
void addUtilityDialogs(Resources& resources) {
  // Add... leads this row with the flag in place of OK, and reuses the member list's kAddButton
  // id.
  resources.add(TemplateBuilder(kAddClassDialog, "Add New Class", kAddClassDialogHelp)
                    .field(kNewClassNameField, kEntry, "New Class Name:", 256)
                    .field(kNewClassSubsystemList, kDropDown, "Subsystem Name:")
                    .field(kNewClassSuperClassList, kDropDown, "Super Class Name:")
                    .buttons({{kAddButton, "Add...", true}, kCancel, kHelp})
                    .closeButton(kCancelButton)
                    .build());
  // Two fields also give their labels ids, in the form the source/target dialog uses. The source
  // class is shown read only, and the target class is chosen from a list.
  resources.add(TemplateBuilder(kCreateRelClassDialog, "Create Relationship Class", kCreateRelClassDialogHelp)
                    .field(kThisClassLabel, "Source Class:", kThisClassField, kEntry, 256, readOnly)
                    .field(kOtherClassLabel, "Target Class:", kOtherClassList, kDropDown)
                    .field(kRelClassNameField, kEntry, "Rel Class Name:", 256)
                    .field(kThisCardinalityLabel, "Source Class Cardinality:", kThisCardinalityList, kDropDown)
                    .buttons({{kCreateButton, "Create", true}, kCancel, kHelp})
                    .closeButton(kCancelButton)
                    .build());
  // Three name fields of 256 characters each. The component dialog below has the same shape with
  // one field.
  resources.add(TemplateBuilder(kVersionDialog, "Ostraval Version", kVersionDialogHelp)
                    .field(kFamilyField, kEntry, "Family:", 256)
                    .field(kReleaseField, kEntry, "Release:", 256)
                    .field(kWorkAreaField, kEntry, "Work Area:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  resources.add(TemplateBuilder(kComponentDialog, "Ostraval Component", kComponentDialogHelp)
                    .field(kComponentField, kEntry, "Component:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // The dialog makes its slider itself, as its client.
  resources.add(TemplateBuilder(kZoomDialog, "Zoom Control", kZoomDialogHelp)
                    .clientSpace(64)
                    .buttons({{kApplyButton, "Apply"}, kCancel, kHelp})
                    .closeButton(kCancelButton)
                    .build());
  // The picture is 368x146, the size the bitmap is added with below; the layout test checks that a
  // label's pixmap fits inside the label. The product line and the three notice lines are plain
  // texts, each under its own id.
  resources.add(TemplateBuilder(kProductInfoDialog, "Product Information")
                    .picture(kProductPicture, kProductBitmap, {368, 146})
                    .text(kProductLineText,
                          "Orvanta Ostraval Velmora for Windows Version 2 Release 0 Modification 5 7103-K48")
                    .text(kNoticeTexts[0], "This program and its documentation are protected by copyright.")
                    .text(kNoticeTexts[1],
                          "Using, copying and passing on this program are bound by the terms of its licence.")
                    .text(kNoticeTexts[2], "Names of products may be marks of their owners.")
                    .buttons({kOk})
                    .closeButton(kOkButton)
                    .build());
}

// The dialogs of the subsystem commands.
void addSubsystemDialogs(Resources& resources) {
  // The list has no label and is displayOnly. OK closes the dialog, and no Cancel is offered.
  resources.add(TemplateBuilder(kLoadedSubsystemsDialog, "Loaded Subsystems", kLoadedSubsystemsDialogHelp)
                    .box(kLoadedSubsystemsList, kListBox, "", 10, displayOnly)
                    .buttons({kOk, kHelp})
                    .closeButton(kOkButton)
                    .build());
  // One drop-down list and the usual OK, Cancel and Help.
  resources.add(TemplateBuilder(kSubsystemSelectionDialog, "Subsystem Selection", kSubsystemSelectionDialogHelp)
                    .field(kSubsystemChoiceList, kDropDown, "Select a Subsystem:")
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // One 256-character name field and the usual row.
  resources.add(TemplateBuilder(kCreateSubsystemDialog, "Create Subsystem", kCreateSubsystemDialogHelp)
                    .field(kNewSubsystemNameField, kEntry, "New Subsystem Name:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // OK is labelled Load and leads with the flag. The list of subsystems already loaded is
  // displayOnly; the list to load from is not.
  resources.add(TemplateBuilder(kStoredSubsystemsDialog, "Stored Subsystems", kStoredSubsystemsDialogHelp)
                    .box(kAvailableSubsystemsList, kListBox, "Available for Load", 8)
                    .box(kCurrentlyLoadedList, kListBox, "Currently Loaded", 6, displayOnly)
                    .buttons({{kOkButton, "Load", true}, kCancel, kHelp})
                    .closeButton(kCancelButton)
                    .build());
  // A drop-down list to choose the subsystem and a 256-character field for its new name.
  resources.add(TemplateBuilder(kRenameSubsystemDialog, "Rename Subsystem", kRenameSubsystemDialogHelp)
                    .field(kRenameSubsystemList, kDropDown, "Subsystem:")
                    .field(kRenameNewNameField, kEntry, "New Name:", 256)
                    .buttons(kOkCancelHelp)
                    .closeButton(kCancelButton)
                    .build());
  // OK is labelled Delete. Unlike the loaded subsystems list, this unlabelled list is not made
  // displayOnly.
  resources.add(TemplateBuilder(kDeleteSubsystemDialog, "Delete Subsystem", kDeleteSubsystemDialogHelp)
                    .box(kDeletableSubsystemsList, kListBox, "", 10)
                    .buttons({{kOkButton, "Delete", true}, kCancel, kHelp})
                    .closeButton(kCancelButton)
                    .build());
}

void addMenus(Resources& resources) {
  using I = MenuItem;
  // The main menu, under the main window's id: seven submenus, with Generate holding two more.
  // Submenus carry no command of their own. The resource tests collect every item's command
  // through all levels, require each once per menu and none equal to a control id, and compare the
  // set with the commands the editor handles. An & marks the following letter as the mnemonic.
  resources.add(MenuResource{
      kMainWindowId,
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
  // Its three commands use the same ids as the matching items of the class menu.
  resources.add(MenuResource{kRootPopupMenu,
                             {I::item(kAddChildCommand, "&Add Child"), I::item(kExpandCommand, "&Expand"),
                              I::item(kCollapseCommand, "&Collapse")}});
}

void addStrings(Resources& resources) {
  // Tab names, type names, index and cardinality names and window titles come first, then
  // descriptive lines. Several lines are keyed by a command id, kNewSubsystemCommand for one, so
  // that command and its line share a number; other lines use ids of their own.
  const std::pair<int, const char*> strings[] = {
      {kGeneralTabString, "General"},
      {kDescriptionTabString, "Description"},
      {kAttributesTabString, "Attributes"},
      {kRelationshipsTabString, "Relationships"},
      {kMethodsTabString, "Methods"},
      {kAttrConstraintsTabString, "Attr. Constraints"},
      {kConstraintsTabString, "Constraints"},
      {kHppPassthruTabString, "HPP Passthru"},
      {kCppPassthruTabString, "CPP Passthru"},
      {kCharTypeString, "char"},
      {kEnumTypeString, "enum"},
      {kDoubleTypeString, "double"},
      {kFloatTypeString, "float"},
      {kBooleanTypeString, "boolean"},
      {kStringTypeString, "string"},
      {kShortTypeString, "short"},
      {kLongTypeString, "long"},
      {kUnsignedShortTypeString, "unsigned short"},
      {kUnsignedLongTypeString, "unsigned long"},
      {kOctetSequenceTypeString, "sequence<octet>"},
      {kNoIndexString, "none"},
      {kOrderedIndexString, "ordered"},
      {kNoDuplicatesIndexString, "no duplicates"},
      {kCopyKeyIndexString, "copy key"},
      {kOrderedNoDuplicatesIndexString, "ordered, no duplicates"},
      {kOrderedCopyKeyIndexString, "ordered, copy key"},
      {kOneToOneString, "one to one"},
      {kOneToManyString, "one to many"},
      {kManyToOneString, "many to one"},
      {kManyToManyString, "many to many"},
      {kMainWindowId, "Ostraval PXNA Velmora"},
      {kNotebookFrameId, "Object Settings"},
      {kInfoAreaDefaultString, "Choose a command from the menu, or click a class with the right mouse button"},
      {kSubsystemOptionsString, "Subsystem options"},
      {kNewSubsystemCommand, "Define a new subsystem"},
      {kLoadFromDllString, "Load a subsystem from a DLL"},
      {kLoadBaseSubsystemString, "Load the base subsystem"},
      {kGenerateOptionsString, "Generate options"},
      {kGenerateIdlString, "Generate an IDL file from a subsystem"},
      {kGenerateClsCommand, "Generate a CLS file from a subsystem"},
      {kGenerateCppString, "Generate a CPP file from a subsystem"},
      {kEditOptionsString, "Edit options"},
      {kAddClassCommand, "Add a child class"},
      {kCutCommand, "Move to the clipboard"},
      {kCopyCommand, "Copy to the clipboard"},
      {kPasteCommand, "Copy from the clipboard"},
      {kSelectedOptionsString, "Selected options"},
      {kDeleteSelectedCommand, "Delete selected classes"},
      {kSelectedSettingsCommand, "Open settings for selected classes"},
      {kViewOptionsString, "View options"},
      {kZoomCommand, "Zoom class tree view"},
      {kHorizontalTreeCommand, "Show hierarchy as horizontal tree"},
      {kVerticalTreeCommand, "Show hierarchy as vertical tree"},
      {kHelpOptionsString, "Help options"},
      {kProductInformationCommand, "Product Information about Velmora"},
      {kHelpIndexCommand, "Help index"},
      {kListLoadedCommand, "List currently loaded subsystems"},
      {kVerifySubsystemCommand, "Verify a subsystem's integrity"},
      {kSaveSubsystemCommand, "Save a subsystem into Ostraval"},
      {kIntegrateClsCommand, "Load a subsystem from a CLS file"},
      {kSelectAllCommand, "Select all classes"},
      {kDeselectAllCommand, "Deselect all classes"},
      {kSubsystemLoadOptionsString, "Subsystem load options"},
      {kLoadSubsystemCommand, "Load a subsystem from Ostraval"},
      {kSetVersionCommand, "Specify the Ostraval version"},
      {kSetComponentCommand, "Specify the Ostraval component"},
      {kGeneralHelpCommand, "General help for the Velmora"},
      {kUsingHelpCommand, "Tips for using the help facility"},
      {kHelpContentsCommand, "Velmora help contents"},
      {kOstravalOptionsString, "Ostraval options"},
      {kInitializeVersionCommand, "Initialize a Ostraval version with the base subsystems"},
      {kDeleteSubsystemCommand, "Delete a subsystem from Velmora and from Ostraval."},
      {kHideSubsystemString, "Hide a currently loaded subsystem's classes"},
      {kShowSubsystemString, "Show a currently hidden subsystem's classes"},
      {kClearAllCommand, "Clear all subsystems from Velmora's memory"},
      {kRenameSubsystemCommand, "Rename a subsystem in Velmora."},
  };
  // Each pair is added through addString in table order.
  for (const auto& [id, text] : strings) resources.addString(id, text);
}

// Bitmap 2 of the product information: a small class tree of our own.
void drawProductPicture(Painter& painter) {
  constexpr Rgb kBackground{224, 232, 240};
  constexpr Rgb kInk{32, 48, 96};
  // Fills the whole 368x146 area the bitmap is declared with.
  painter.fillRect({0, 0, 368, 146}, kBackground);
  painter.setFont({"Helvetica", 11});
  // Rectangles are left, top, right, bottom. The root spans 124 to 244 across and 14 to 46 down,
  // with its middle at 184. Each child is 80 wide and 28 high, with 24 between children.
  const Rect root{124, 14, 244, 46};
  const Rect children[] = {{40, 96, 120, 124}, {144, 96, 224, 124}, {248, 96, 328, 124}};
  painter.frameRoundRect(root, {30, 30}, kInk);
  for (const Rect& child : children) {
    painter.frameRoundRect(child, {30, 30}, kInk);
    // One line runs from the root's bottom middle, (184, 46), to each child's top middle: (80,
    // 96), (184, 96) and (288, 96).
    painter.drawLine({(root.left + root.right) / 2, root.bottom}, {(child.left + child.right) / 2, child.top}, kInk);
  }
  // The name is drawn once, inside the root box, after the frames and lines.
  painter.drawText({150, 20}, "Velmora", kInk);
}

// The bitmap holds a drawing function and a size rather than pixels. Its 368x146 is the size the
// product information picture asks for.
void addBitmaps(Resources& resources) { resources.add(BitmapResource{kProductBitmap, {368, 146}, drawProductPicture}); }

}  // namespace

// Builds the tables anew on each call, so each test that calls it gets its own copy. It adds the
// notebook pages, the member, utility and subsystem dialogs, then the menus, strings and bitmap.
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

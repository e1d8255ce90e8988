// The numbers of the help panels that the editor opens in its help window:
// each template's own panel, which its Help button shows, and the general one.
#pragma once

namespace velmora {

// The Help menu's General Help.
inline constexpr int kGeneralHelpPanel = 4000;

// The pages of the class settings notebook.
inline constexpr int kDescriptionPageHelp = 2002;
inline constexpr int kGeneralPageHelp = 7027;
inline constexpr int kAttributesPageHelp = 2006;
inline constexpr int kRelationshipsPageHelp = 2009;
inline constexpr int kMethodsPageHelp = 2012;
inline constexpr int kConstraintsPageHelp = 7028;
inline constexpr int kAttrConstraintsPageHelp = 7030;
inline constexpr int kHppPassthruPageHelp = 8011;
inline constexpr int kCppPassthruPageHelp = 8012;

// The dialogs that edit a member of a class.
inline constexpr int kAttributeDialogHelp = 3007;
inline constexpr int kRelationshipDialogHelp = 3013;
inline constexpr int kMethodDialogHelp = 3020;
inline constexpr int kSourceTargetDialogHelp = 3029;
inline constexpr int kAttrConstraintsDialogHelp = 7046;

// The dialogs that make classes and set the editor's version, component and zoom.
inline constexpr int kAddClassDialogHelp = 3001;
inline constexpr int kCreateRelClassDialogHelp = 7086;
inline constexpr int kVersionDialogHelp = 7069;
inline constexpr int kComponentDialogHelp = 7076;
inline constexpr int kZoomDialogHelp = 7081;

// The dialogs of the subsystem commands.
inline constexpr int kLoadedSubsystemsDialogHelp = 7059;
inline constexpr int kSubsystemSelectionDialogHelp = 7064;
inline constexpr int kCreateSubsystemDialogHelp = 7054;
inline constexpr int kStoredSubsystemsDialogHelp = 8016;
inline constexpr int kRenameSubsystemDialogHelp = 8018;
inline constexpr int kDeleteSubsystemDialogHelp = 8017;

}  // namespace velmora

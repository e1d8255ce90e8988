// The ids of the editor's dialog templates, notebook pages, frame windows and
// bitmap: what the resource tables hold and the windows are built from.
#pragma once

namespace velmora {

// Frame windows: each takes the string of its id as its title; the main
// window takes the menu bar of its id too.
inline constexpr int kMainWindowId = 5000;
inline constexpr int kNotebookFrameId = 5007;

// The pages of the class settings notebook.
inline constexpr int kDescriptionPage = 100;
inline constexpr int kGeneralPage = 102;
inline constexpr int kAttributesPage = 111;
inline constexpr int kRelationshipsPage = 130;
inline constexpr int kMethodsPage = 300;
inline constexpr int kConstraintsPage = 390;
inline constexpr int kAttrConstraintsPage = 380;
inline constexpr int kHppPassthruPage = 420;
inline constexpr int kCppPassthruPage = 430;

// The dialogs that edit a member of a class.
inline constexpr int kAttributeDialog = 114;
inline constexpr int kRelationshipDialog = 132;
inline constexpr int kMethodDialog = 302;
inline constexpr int kSourceTargetDialog = 250;
inline constexpr int kAttrConstraintsDialog = 382;

// The dialogs that make classes and set the editor's version, component and zoom.
inline constexpr int kAddClassDialog = 230;
inline constexpr int kCreateRelClassDialog = 370;
inline constexpr int kVersionDialog = 350;
inline constexpr int kComponentDialog = 360;
inline constexpr int kZoomDialog = 340;
inline constexpr int kProductInfoDialog = 450;

// The dialogs of the subsystem commands.
inline constexpr int kLoadedSubsystemsDialog = 323;
inline constexpr int kSubsystemSelectionDialog = 320;
inline constexpr int kCreateSubsystemDialog = 324;
inline constexpr int kStoredSubsystemsDialog = 326;
inline constexpr int kRenameSubsystemDialog = 400;
inline constexpr int kDeleteSubsystemDialog = 329;

// The picture of the product information.
inline constexpr int kProductBitmap = 2;

}  // namespace velmora

// The command ids of the editor's menus: what the menu resources send and what
// the main window and the class view switch on.
#pragma once

namespace velmora {

// The menu bar of the main window.
inline constexpr int kNewSubsystemCommand = 6001;
inline constexpr int kLoadSubsystemCommand = 6032;
inline constexpr int kSaveSubsystemCommand = 6025;
inline constexpr int kDeleteSubsystemCommand = 6041;
inline constexpr int kRenameSubsystemCommand = 6049;
inline constexpr int kIntegrateClsCommand = 6026;
inline constexpr int kClearAllCommand = 6044;
inline constexpr int kListLoadedCommand = 6023;
inline constexpr int kVerifySubsystemCommand = 6024;
inline constexpr int kSetComponentCommand = 6034;
inline constexpr int kSetVersionCommand = 6033;
inline constexpr int kInitializeVersionCommand = 6040;
inline constexpr int kGenerateCacheIdlCommand = 6045;
inline constexpr int kGenerateServerIdlCommand = 6046;
inline constexpr int kGenerateCacheCppCommand = 6047;
inline constexpr int kGenerateServerCppCommand = 6048;
inline constexpr int kGenerateClsCommand = 6006;
inline constexpr int kAddClassCommand = 6009;
inline constexpr int kSelectAllCommand = 6029;
inline constexpr int kDeselectAllCommand = 6030;
inline constexpr int kCutCommand = 6010;
inline constexpr int kCopyCommand = 6011;
inline constexpr int kPasteCommand = 6012;
inline constexpr int kDeleteSelectedCommand = 6014;
inline constexpr int kSelectedSettingsCommand = 6015;
inline constexpr int kHorizontalTreeCommand = 6018;
inline constexpr int kVerticalTreeCommand = 6019;
inline constexpr int kZoomCommand = 6017;
inline constexpr int kHelpIndexCommand = 6022;
inline constexpr int kGeneralHelpCommand = 6035;
inline constexpr int kHelpContentsCommand = 6037;
inline constexpr int kUsingHelpCommand = 6036;
inline constexpr int kProductInformationCommand = 6021;

// The pop-up menus of a class box and of the root box "ADObject", and their commands.
inline constexpr int kClassPopupMenu = 5003;
inline constexpr int kRootPopupMenu = 5009;
inline constexpr int kClassSettingsCommand = 6050;
inline constexpr int kAddChildCommand = 6054;
inline constexpr int kRelationshipAsSourceCommand = 6057;
inline constexpr int kRelationshipAsTargetCommand = 6058;
inline constexpr int kDeleteClassCommand = 6055;
inline constexpr int kExpandCommand = 6052;
inline constexpr int kCollapseCommand = 6053;

}  // namespace velmora

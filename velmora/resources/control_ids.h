// The ids of the controls of the editor's dialog templates and notebook pages:
// what the templates hold and the dialogs and pages fill and read.
#pragma once

namespace velmora {

// The push buttons that the templates share; the OK button is also Load and Delete.
inline constexpr int kAddButton = 500;
inline constexpr int kEditButton = 501;
inline constexpr int kOkButton = 502;
inline constexpr int kCancelButton = 503;
inline constexpr int kHelpButton = 504;
inline constexpr int kApplyButton = 505;
inline constexpr int kDeleteButton = 506;
inline constexpr int kCreateButton = 507;

// The Description and General pages.
inline constexpr int kClassDescriptionText = 101;
inline constexpr int kClassNameField = 103;
inline constexpr int kSuperClassList = 104;
inline constexpr int kSubsystemList = 106;
inline constexpr int kDllNameField = 109;
inline constexpr int kClassExtentList = 110;

// The lists of the member list pages.
inline constexpr int kAttributeNamesList = 113;
inline constexpr int kRelationshipNamesList = 131;
inline constexpr int kMethodNamesList = 301;
inline constexpr int kConstrainedAttributesList = 381;

// The Constraints page and the two passthru pages.
inline constexpr int kCreateMethodsField = 391;
inline constexpr int kDeleteMethodsField = 392;
inline constexpr int kCacheHppPassthruText = 421;
inline constexpr int kServerHppPassthruText = 422;
inline constexpr int kCacheCppPassthruText = 431;
inline constexpr int kServerCppPassthruText = 432;

// The Attribute Settings dialog.
inline constexpr int kAttributeNameField = 116;
inline constexpr int kAttributeTypeList = 118;
inline constexpr int kAttributeIndexList = 124;
inline constexpr int kAttributeStaticBox = 119;
inline constexpr int kAttributeReadOnlyBox = 120;
inline constexpr int kAttributeNoDataBox = 121;
inline constexpr int kAttributeNonversionedBox = 126;
inline constexpr int kAttributeNoInheritBox = 127;
inline constexpr int kAttributeUserSetterBox = 128;
inline constexpr int kAttributeDisallowTypeChangeBox = 129;
inline constexpr int kAttributeDescriptionText = 122;

// The Relationship Settings dialog.
inline constexpr int kRelationshipNameField = 143;
inline constexpr int kReturnClassList = 144;
inline constexpr int kInverseNameField = 141;
inline constexpr int kRelationshipClassList = 142;
inline constexpr int kMinimumValueField = 139;
inline constexpr int kMaximumValueField = 140;
inline constexpr int kRelationshipDescriptionText = 146;

// The Method Settings dialog.
inline constexpr int kMethodNameField = 303;
inline constexpr int kReturnTypeField = 304;
inline constexpr int kParametersField = 313;
inline constexpr int kInitializeMethodBox = 307;
inline constexpr int kFinalizeMethodBox = 314;
inline constexpr int kCacheMethodBox = 331;
inline constexpr int kServerMethodBox = 332;
inline constexpr int kConstantMethodBox = 319;
inline constexpr int kConstructorMethodBox = 328;
inline constexpr int kOverloadedMethodBox = 329;
inline constexpr int kOverrideMethodBox = 330;
inline constexpr int kPrivateMethodBox = 305;
inline constexpr int kProtectedMethodBox = 306;
inline constexpr int kPublicMethodBox = 308;
inline constexpr int kStaticMethodBox = 309;
inline constexpr int kVersionedMethodBox = 318;
inline constexpr int kVirtualMethodBox = 310;
inline constexpr int kMethodDescriptionText = 312;

// The Source/Target Settings dialog.
inline constexpr int kEndNameField = 251;
inline constexpr int kEndClassLabel = 254;
inline constexpr int kEndClassList = 255;
inline constexpr int kEndAttributeLabel = 256;
inline constexpr int kEndAttributeField = 253;
inline constexpr int kEndCardinalityList = 133;
inline constexpr int kEndAllowDuplicatesBox = 137;
inline constexpr int kEndControllingBox = 135;
inline constexpr int kEndMandatoryBox = 136;
inline constexpr int kEndNoInheritBox = 148;
inline constexpr int kEndOrderedBox = 138;
inline constexpr int kEndPrimaryBox = 134;
inline constexpr int kEndProtectedBox = 147;
inline constexpr int kEndDescriptionText = 258;

// The Define Attribute Constraints dialog.
inline constexpr int kConstraintAttributesList = 383;
inline constexpr int kUpdateMethodsField = 384;

// The Add New Class dialog.
inline constexpr int kNewClassNameField = 233;
inline constexpr int kNewClassSubsystemList = 236;
inline constexpr int kNewClassSuperClassList = 234;

// The Create Relationship Class dialog: "this" class is the one the dialog was opened on.
inline constexpr int kThisClassLabel = 371;
inline constexpr int kThisClassField = 372;
inline constexpr int kOtherClassLabel = 373;
inline constexpr int kOtherClassList = 374;
inline constexpr int kRelClassNameField = 375;
inline constexpr int kThisCardinalityLabel = 376;
inline constexpr int kThisCardinalityList = 377;

// The Version, Component, Zoom and Product Information dialogs.
inline constexpr int kFamilyField = 351;
inline constexpr int kReleaseField = 352;
inline constexpr int kWorkAreaField = 353;
inline constexpr int kComponentField = 361;
inline constexpr int kZoomSlider = 341;  // made by the dialog in its client space
inline constexpr int kProductLineText = 451;
inline constexpr int kNoticeTexts[] = {452, 453, 454};
inline constexpr int kProductPicture = 455;

// The dialogs of the subsystem commands.
inline constexpr int kLoadedSubsystemsList = 322;
inline constexpr int kSubsystemChoiceList = 321;
inline constexpr int kNewSubsystemNameField = 325;
inline constexpr int kAvailableSubsystemsList = 327;
inline constexpr int kCurrentlyLoadedList = 328;
inline constexpr int kRenameSubsystemList = 401;
inline constexpr int kRenameNewNameField = 402;
inline constexpr int kDeletableSubsystemsList = 330;

}  // namespace velmora

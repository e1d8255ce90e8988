// The numbers of the messages of the editor's catalog (velmmsgw.msg) that the
// editor shows, by what each says.
#pragma once

namespace velmora {

// Each value is the number of a catalog message, so changing one makes the editor show a different
// text. The values run from 1 to 121, each used at most once, and 10, 15, 18, 49 and 51 have no
// constant here.
inline constexpr int kInvalidAttributeNameMessage = 1;
inline constexpr int kInvalidRelationshipNameMessage = 2;
inline constexpr int kInvalidMethodNameMessage = 3;
// 4 is the first of five generation reports (4, 19, 50, 67, 68); each has a with-warnings
// counterpart among 102 to 106.
inline constexpr int kCacheIdlWrittenMessage = 4;
inline constexpr int kAttributeNamedLikeAnEndMessage = 5;
inline constexpr int kInvalidNewClassNameMessage = 6;
inline constexpr int kNoSuperClassChosenMessage = 7;
inline constexpr int kClassHasSubclassesMessage = 8;
// 9 goes with 13: the second is named as the same refusal for a subsystem read from a file.
inline constexpr int kSubsystemAlreadyLoadedMessage = 9;
// 11 follows 9, with no constant holding 10.
inline constexpr int kNothingSelectedMessage = 11;
inline constexpr int kRelationshipClassEndKeptMessage = 12;
inline constexpr int kFileSubsystemAlreadyLoadedMessage = 13;
inline constexpr int kLibraryNotLoadedMessage = 14;
// No constant holds 15.
inline constexpr int kVersionPartBlankMessage = 16;
inline constexpr int kVersionTooLongMessage = 17;
// No constant holds 18.
inline constexpr int kClsFileWrittenMessage = 19;
inline constexpr int kClsFileIntegratedMessage = 20;
inline constexpr int kNoSubsystemToGenerateMessage = 21;
inline constexpr int kComponentBlankMessage = 22;
inline constexpr int kRelationshipClassIncompleteMessage = 23;
// The end messages from 24 to 29 come in pairs: the source form takes the even number and the
// target form the odd number after it.
inline constexpr int kSourceEndClassNotLoadedMessage = 24;
inline constexpr int kTargetEndClassNotLoadedMessage = 25;
inline constexpr int kSourceEndRelationshipMissingMessage = 26;
inline constexpr int kTargetEndRelationshipMissingMessage = 27;
inline constexpr int kSourceEndRelationshipElsewhereMessage = 28;
inline constexpr int kTargetEndRelationshipElsewhereMessage = 29;
// 30 and 31 are named for the two opposite outcomes of the primary-end test, both ends and neither
// end.
inline constexpr int kBothEndsPrimaryMessage = 30;
inline constexpr int kNeitherEndPrimaryMessage = 31;
inline constexpr int kReturnClassNotLoadedMessage = 32;
inline constexpr int kInverseMissingMessage = 33;
inline constexpr int kInverseLeadsElsewhereMessage = 34;
inline constexpr int kInverseNotMutualMessage = 35;
inline constexpr int kRelationshipClassNotLoadedMessage = 36;
inline constexpr int kNotARelationshipClassMessage = 37;
inline constexpr int kNoEndDescribesRelationshipMessage = 38;
inline constexpr int kSubsystemVerifiedMessage = 39;
inline constexpr int kNoCardinalityMessage = 40;
// 41 to 44 are named for the four pairings of one and many, in the order one-one, one-many,
// many-one, many-many.
inline constexpr int kOneToOneMismatchMessage = 41;
inline constexpr int kOneToManyMismatchMessage = 42;
inline constexpr int kManyToOneMismatchMessage = 43;
inline constexpr int kManyToManyMismatchMessage = 44;
inline constexpr int kAttributeTypeBlankMessage = 45;
inline constexpr int kNoStoredSubsystemsMessage = 46;
inline constexpr int kNoSubsystemLoadedMessage = 47;
inline constexpr int kRepositoryErrorMessage = 48;
// 50 follows 48, with no constant holding 49.
inline constexpr int kCacheCppWrittenMessage = 50;
// 52 follows 50, with no constant holding 51.
inline constexpr int kShortConfigurationMessage = 52;
inline constexpr int kConfigurationNotWrittenMessage = 53;
inline constexpr int kInvalidSubsystemChoiceMessage = 54;
inline constexpr int kInvalidNewSubsystemNameMessage = 55;
inline constexpr int kSubsystemWithoutDllMessage = 56;
inline constexpr int kReaderWithoutEntryPointMessage = 57;
// 58 has a counterpart at 88, named as the same report carrying a reason.
inline constexpr int kClsFileUnreadableMessage = 58;
inline constexpr int kVersionNotInitializedMessage = 59;
inline constexpr int kSubsystemCreatedMessage = 60;
inline constexpr int kNothingToCreateSubsystemInMessage = 61;
// 62 and 63 repeat the pattern of 9 and 13, the second named for the file form.
inline constexpr int kSubsystemAlreadyStoredMessage = 62;
inline constexpr int kFileSubsystemAlreadyStoredMessage = 63;
inline constexpr int kFileClassParentMissingMessage = 64;
inline constexpr int kSubsystemHasDependentsMessage = 65;
inline constexpr int kSubsystemStoredMessage = 66;
inline constexpr int kServerIdlWrittenMessage = 67;
inline constexpr int kServerCppWrittenMessage = 68;
// 69 has a counterpart at 94, named as the same report carrying a reason.
inline constexpr int kNothingGeneratedMessage = 69;
inline constexpr int kFileNameNotValidMessage = 70;
inline constexpr int kPreprocessingFailedMessage = 71;
inline constexpr int kSchemaEmitterFailedMessage = 72;
inline constexpr int kSubsystemRenamedMessage = 73;
inline constexpr int kClassNameTakenMessage = 74;
inline constexpr int kInvalidClassRenameMessage = 75;
inline constexpr int kInheritedConstraintsRemovedMessage = 76;
inline constexpr int kComponentVariableMissingMessage = 77;
inline constexpr int kVersionVariablesMissingMessage = 78;
// 79 and 80 are a further plain and file pair, like 9 and 13 and like 62 and 63.
inline constexpr int kClassAlreadyLoadedMessage = 79;
inline constexpr int kFileClassAlreadyLoadedMessage = 80;
inline constexpr int kSubsystemChangedSinceLoadMessage = 81;
inline constexpr int kSuperClassNotChangedMessage = 82;
inline constexpr int kClassNotMovedMessage = 83;
inline constexpr int kBaseClassFileNotIntegratedMessage = 84;
inline constexpr int kBaseSubsystemNotStoredMessage = 85;
inline constexpr int kRelationshipClassEndsMissingMessage = 86;
inline constexpr int kItemsWithoutPlaceMessage = 87;
// 88 is the with-reason form of 58; code that has a reason to show picks this number instead of
// 58.
inline constexpr int kClsFileUnreadableWithReasonMessage = 88;
inline constexpr int kSubsystemWithoutClassesMessage = 89;
inline constexpr int kClsFileNotIntegratedMessage = 90;
inline constexpr int kInvalidParameterNameMessage = 91;
inline constexpr int kNoRelationshipClassChosenMessage = 92;
inline constexpr int kRelationshipWithoutClassMessage = 93;
// 94 is the with-reason form of 69.
inline constexpr int kNothingGeneratedWithReasonMessage = 94;
inline constexpr int kMemberNameTakenMessage = 95;
inline constexpr int kNoReturnClassChosenMessage = 96;
inline constexpr int kInvalidInverseNameMessage = 97;
inline constexpr int kReturnTypeTooLongMessage = 98;
inline constexpr int kInvalidEndAttributeMessage = 99;
inline constexpr int kRelationshipWithoutReturnClassMessage = 100;
inline constexpr int kRelationshipWithoutInverseMessage = 101;
// 102 to 106 are the with-warnings forms of 4, 67, 50, 19 and 68, in that order; the order differs
// from the order of the plain forms.
inline constexpr int kCacheIdlWrittenWithWarningsMessage = 102;
inline constexpr int kServerIdlWrittenWithWarningsMessage = 103;
inline constexpr int kCacheCppWrittenWithWarningsMessage = 104;
inline constexpr int kClsFileWrittenWithWarningsMessage = 105;
inline constexpr int kServerCppWrittenWithWarningsMessage = 106;
inline constexpr int kInitOrTermMethodNotBareMessage = 107;
inline constexpr int kLeadingClassHasSubclassesMessage = 108;
inline constexpr int kClassNamedLikeMemberMessage = 109;
inline constexpr int kInverseNotInReturnClassMessage = 110;
inline constexpr int kMemberTypeNotWritableMessage = 111;
inline constexpr int kClassNamedLikeOtherMemberMessage = 112;
inline constexpr int kRelationshipClassNotALinkMessage = 113;
inline constexpr int kFileClassHeldElsewhereMessage = 114;
inline constexpr int kFileClassStoredMessage = 115;
inline constexpr int kClassNameRefusedMessage = 116;
inline constexpr int kClassRenameRefusedMessage = 117;
inline constexpr int kRelationshipClassEndEmptyMessage = 118;
inline constexpr int kClassNameStoredMessage = 119;
inline constexpr int kRelationshipClassDeletedMessage = 120;
// 121 is the highest number here. A new constant must also go into kShownMessages, which lists all
// 116 in the order declared (and so in rising order); otherwise the catalog check does not cover
// it.
inline constexpr int kRelationshipAcrossSubsystemsMessage = 121;

// Every message above, for the check that the shipped catalog holds them all.
inline constexpr int kShownMessages[] = {
    kInvalidAttributeNameMessage, kInvalidRelationshipNameMessage, kInvalidMethodNameMessage,
    kCacheIdlWrittenMessage, kAttributeNamedLikeAnEndMessage, kInvalidNewClassNameMessage,
    kNoSuperClassChosenMessage, kClassHasSubclassesMessage, kSubsystemAlreadyLoadedMessage,
    kNothingSelectedMessage, kRelationshipClassEndKeptMessage, kFileSubsystemAlreadyLoadedMessage,
    kLibraryNotLoadedMessage, kVersionPartBlankMessage, kVersionTooLongMessage, kClsFileWrittenMessage,
    kClsFileIntegratedMessage, kNoSubsystemToGenerateMessage, kComponentBlankMessage,
    kRelationshipClassIncompleteMessage, kSourceEndClassNotLoadedMessage, kTargetEndClassNotLoadedMessage,
    kSourceEndRelationshipMissingMessage, kTargetEndRelationshipMissingMessage,
    kSourceEndRelationshipElsewhereMessage, kTargetEndRelationshipElsewhereMessage, kBothEndsPrimaryMessage,
    kNeitherEndPrimaryMessage, kReturnClassNotLoadedMessage, kInverseMissingMessage,
    kInverseLeadsElsewhereMessage, kInverseNotMutualMessage, kRelationshipClassNotLoadedMessage,
    kNotARelationshipClassMessage, kNoEndDescribesRelationshipMessage, kSubsystemVerifiedMessage,
    kNoCardinalityMessage, kOneToOneMismatchMessage, kOneToManyMismatchMessage, kManyToOneMismatchMessage,
    kManyToManyMismatchMessage, kAttributeTypeBlankMessage, kNoStoredSubsystemsMessage,
    kNoSubsystemLoadedMessage, kRepositoryErrorMessage, kCacheCppWrittenMessage, kShortConfigurationMessage,
    kConfigurationNotWrittenMessage, kInvalidSubsystemChoiceMessage, kInvalidNewSubsystemNameMessage,
    kSubsystemWithoutDllMessage, kReaderWithoutEntryPointMessage, kClsFileUnreadableMessage,
    kVersionNotInitializedMessage, kSubsystemCreatedMessage, kNothingToCreateSubsystemInMessage,
    kSubsystemAlreadyStoredMessage, kFileSubsystemAlreadyStoredMessage, kFileClassParentMissingMessage,
    kSubsystemHasDependentsMessage, kSubsystemStoredMessage, kServerIdlWrittenMessage, kServerCppWrittenMessage,
    kNothingGeneratedMessage, kFileNameNotValidMessage, kPreprocessingFailedMessage,
    kSchemaEmitterFailedMessage, kSubsystemRenamedMessage, kClassNameTakenMessage, kInvalidClassRenameMessage,
    kInheritedConstraintsRemovedMessage, kComponentVariableMissingMessage, kVersionVariablesMissingMessage,
    kClassAlreadyLoadedMessage, kFileClassAlreadyLoadedMessage, kSubsystemChangedSinceLoadMessage,
    kSuperClassNotChangedMessage, kClassNotMovedMessage, kBaseClassFileNotIntegratedMessage,
    kBaseSubsystemNotStoredMessage, kRelationshipClassEndsMissingMessage, kItemsWithoutPlaceMessage,
    kClsFileUnreadableWithReasonMessage, kSubsystemWithoutClassesMessage, kClsFileNotIntegratedMessage,
    kInvalidParameterNameMessage, kNoRelationshipClassChosenMessage, kRelationshipWithoutClassMessage,
    kNothingGeneratedWithReasonMessage, kMemberNameTakenMessage, kNoReturnClassChosenMessage,
    kInvalidInverseNameMessage, kReturnTypeTooLongMessage, kInvalidEndAttributeMessage,
    kRelationshipWithoutReturnClassMessage, kRelationshipWithoutInverseMessage, kCacheIdlWrittenWithWarningsMessage,
    kServerIdlWrittenWithWarningsMessage, kCacheCppWrittenWithWarningsMessage, kClsFileWrittenWithWarningsMessage,
    kServerCppWrittenWithWarningsMessage, kInitOrTermMethodNotBareMessage, kLeadingClassHasSubclassesMessage,
    kClassNamedLikeMemberMessage, kInverseNotInReturnClassMessage, kMemberTypeNotWritableMessage,
    kClassNamedLikeOtherMemberMessage, kRelationshipClassNotALinkMessage, kFileClassHeldElsewhereMessage,
    kFileClassStoredMessage, kClassNameRefusedMessage, kClassRenameRefusedMessage,
    kRelationshipClassEndEmptyMessage, kClassNameStoredMessage, kRelationshipClassDeletedMessage,
    kRelationshipAcrossSubsystemsMessage,
};

}  // namespace velmora

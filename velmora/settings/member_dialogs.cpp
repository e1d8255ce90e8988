// The member settings dialogs.
#include "member_dialogs.h"

#include <limits>
#include <vector>

#include "control_ids.h"
#include "list_fill.h"
#include "main_window.h"
#include "member_names.h"
#include "message_numbers.h"
#include "model_access.h"
#include "model_shape_check.h"
#include "model_walks.h"
#include "name_policy.h"
#include "parameter_text.h"
#include "reserved_names.h"
#include "string_ids.h"
#include "text.h"
#include "ui.h"

namespace velmora {

namespace {

// A check box and the bit of the mask it stands for.
struct FlagBox {
  int id;
  std::uint32_t bit;
};

// bitsOf(kAttributeFlags) are the only flag bits ok() replaces from the check boxes; every other
// bit of the old mask survives a rebuild.
const std::vector<FlagBox> kAttributeFlags{{kAttributeStaticBox, RM_STATIC},
                                           {kAttributeReadOnlyBox, RM_READONLY},
                                           {kAttributeNoDataBox, RM_NODATA},
                                           {kAttributeNonversionedBox, RM_NONVERSIONED},
                                           {kAttributeNoInheritBox, RM_NOINHERIT},
                                           {kAttributeUserSetterBox, RM_USERSETTER},
                                           {kAttributeDisallowTypeChangeBox, RM_NONECHANGETYPE}};
// Together these bits are what MethodDialog::ok() rebuilds; any method mask bit not listed here
// keeps its stored value.
const std::vector<FlagBox> kMethodFlags{{kInitializeMethodBox, MM_INITFUNC},   {kFinalizeMethodBox, MM_TERMFUNC},
                                        {kCacheMethodBox, MM_CACHE},           {kServerMethodBox, MM_SERVER},
                                        {kConstantMethodBox, MM_CONST},        {kConstructorMethodBox, MM_CONSTRUCTOR},
                                        {kOverloadedMethodBox, MM_OVERLOAD},   {kOverrideMethodBox, MM_OVERRIDE},
                                        {kPrivateMethodBox, MM_PRIVATE},       {kProtectedMethodBox, MM_PROTECTED},
                                        {kPublicMethodBox, MM_PUBLIC},         {kStaticMethodBox, MM_STATIC},
                                        {kVersionedMethodBox, MM_VERSIONED},   {kVirtualMethodBox, MM_VIRTUAL}};
// The Ordered box of an end is added with the end's own bit.
const std::vector<FlagBox> kEndFlags{{kEndAllowDuplicatesBox, RM_ALLOWDUPS},
                                     {kEndControllingBox, RM_CONT},
                                     {kEndMandatoryBox, RM_MAND},
                                     {kEndNoInheritBox, RM_NOINHERIT},
                                     {kEndPrimaryBox, RM_PRIM}};

// The index kinds of an attribute, by the string of their list text.
struct IndexKind {
  // string is the string-table id of the kind's list text; bits is the exact index combination it
  // stands for.
  int string;
  std::uint32_t bits;
};
// The index list gets every string from the first entry's id through the last entry's. A listed
// text with no entry here maps to 0 index bits in ok().
constexpr IndexKind kIndexKinds[] = {{kNoIndexString, 0},
                                     {kOrderedIndexString, RM_INDEX_ORDERED},
                                     {kNoDuplicatesIndexString, RM_INDEX_NODUPS},
                                     {kCopyKeyIndexString, RM_INDEX_COPYKEY},
                                     {kOrderedNoDuplicatesIndexString, RM_INDEX_ORDERED | RM_INDEX_NODUPS},
                                     {kOrderedCopyKeyIndexString, RM_INDEX_ORDERED | RM_INDEX_COPYKEY}};
// Indexed by the cardinality list's position, which is relCard - kFirstCardinality because that
// list is filled in order.
constexpr std::uint32_t kCardinalityBits[] = {RM_CARD_11, RM_CARD_1N, RM_CARD_N1, RM_CARD_MN};
// An end's relCard is the string id of its cardinality.
static_assert(kFirstCardinality == RELCARD_ONE_TO_ONE && kLastCardinality == RELCARD_MANY_TO_MANY);

// Each box is checked exactly when its bit is set in mask; mask bits without a box are not shown.
void showFlags(vantri::TemplateWindow& window, const std::vector<FlagBox>& boxes, std::uint32_t mask) {
  for (const FlagBox& box : boxes) window.checkBox(box.id).select((mask & box.bit) != 0);
}

// Only bits of checked boxes are set, so the result never has a bit outside the list.
std::uint32_t readFlags(vantri::TemplateWindow& window, const std::vector<FlagBox>& boxes) {
  std::uint32_t mask = 0;
  for (const FlagBox& box : boxes)
    if (window.checkBox(box.id).isSelected()) mask |= box.bit;
  return mask;
}

// The union of the list's bits, used as the covered argument of rebuiltMask.
std::uint32_t bitsOf(const std::vector<FlagBox>& boxes) {
  std::uint32_t bits = 0;
  for (const FlagBox& box : boxes) bits |= box.bit;
  return bits;
}

// A mask rebuilt from the controls keeps the bits that no control covers.
std::uint32_t rebuiltMask(std::uint32_t old, std::uint32_t covered, std::uint32_t fromControls) {
  // Example: old 0b1011, covered 0b0011, fromControls 0b0001 gives 0b1000 | 0b0001 = 0b1001. A bit
  // in fromControls outside covered is set too.
  return (old & ~covered) | fromControls;
}


std::string resourceString(const vantri::Window& window, int id) { return window.ui().resources().stringOr(id, ""); }

}  // namespace

// Example: "  -12ab" skips the blanks, takes the sign, reads 12 and returns -12. "99999999999"
// returns the int32 maximum.
std::int32_t leadingNumber(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && vantri::isWhiteSpace(text[at])) ++at;
  bool negative = false;
  // Only one sign is taken. "+" leaves the number positive; "--5" stops at the second '-' and
  // gives 0.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  std::int64_t value = 0;
  // kLimit is 2^31. Once the value reaches it, further digits are read but not added, so the int64
  // never overflows.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  // "-2147483648" accumulates exactly 2147483648 = kLimit, negates to the int32 minimum, and is
  // returned without clamping.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (value < kLimit) value = value * 10 + (text[at] - '0');
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Only trailing '(' and ')' characters go, in any mix. " foo() " becomes "foo" and "()" becomes
// "", but "f(x)" becomes "f(x".
std::string methodNameOf(std::string_view typed) {
  std::string name = vantri::strip(typed);
  while (!name.empty() && (name.back() == '(' || name.back() == ')')) name.pop_back();
  return name;
}

MemberDialog::MemberDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                           int descriptionId)
    : SettingsDialog(templateId, owner, mainWindow), metaClass_(metaClass), descriptionId_(descriptionId) {}

bool MemberDialog::onButton(int buttonId) {
  // Buttons other than OK are left to the base class (false). A refused OK also returns false, so
  // the dialog stays open.
  if (buttonId != kOkButton || !ok()) return false;
  // Closes with result 1 only after ok() has checked and written everything.
  dismiss(1);
  return true;
}

bool MemberDialog::refuseOk(int message, int focusId, const std::vector<std::string>& inserts) {
  refuse(message, focusId, inserts);
  return false;
}

void MemberDialog::showDescription(const ADAnnotatedObject& member) {
  // An empty handle, as for a new member, shows a blank description.
  multiLineEdit(descriptionId_).setText(member ? readDescription(member) : std::string());
}

void MemberDialog::saveDescription(const ADAnnotatedObject& member) {
  // Callers use this only after the member exists, since a new member is made just before it.
  writeDescription(member, multiLineEdit(descriptionId_).text());
}

bool MemberDialog::refuseTakenName(const std::string& name, const ADObject& member, MemberKind kind, bool overrides,
                                   int focusId, const std::string& codeName, bool constructs) {
  // An empty problem text means the name is free. The return value is inverted from the method's
  // name: true lets ok() go on.
  std::string problem = memberNameProblemIn(metaClass_, member, name, kind, overrides, codeName, constructs);
  if (problem.empty()) return true;
  // The inserts are the name, the member kind's name, and the text naming the member that already
  // holds it.
  return refuseOk(kMemberNameTakenMessage, focusId, {name, memberKindName(kind), problem});
}

std::string MemberDialog::classVersion() const { return versionOf(metaClass_); }

// The attribute dialog.

AttributeDialog::AttributeDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                                 const RVAttribute& attribute)
    : MemberDialog(kAttributeDialog, owner, mainWindow, metaClass, kAttributeDescriptionText), attribute_(attribute) {
  vantri::DropDownList& type = dropDownList(kAttributeTypeList);
  addStringsSorted(type, kFirstTypeString, kLastTypeString);
  vantri::DropDownList& index = dropDownList(kAttributeIndexList);
  addStringsSorted(index, kIndexKinds[0].string, kIndexKinds[std::size(kIndexKinds) - 1].string);
  // A new attribute starts from mask 0, so it shows no index and no flags.
  std::uint32_t mask = attribute_ ? attribute_->_get_attrMask() : 0;
  // A combination without a text of its own shows as "none".
  int shownIndex = kIndexKinds[0].string;
  // The last kind whose bits equal the mask's index bits wins; no match leaves "none" shown.
  for (const IndexKind& kind : kIndexKinds)
    if (kind.bits == indexKind(mask)) shownIndex = kind.string;
  // ok() compares the final selection with this text to tell whether the user touched the index
  // list.
  shownIndexText_ = resourceString(*this, shownIndex);
  selectText(index, shownIndexText_);
  // For a new attribute the name and type stay blank and every flag box stays unchecked.
  if (attribute_) {
    entryField(kAttributeNameField).setText(textOf(attribute_->_get_adName()));
    type.setText(textOf(attribute_->_get_attribType()));
    showFlags(*this, kAttributeFlags, mask);
  }
  showDescription(attribute_);
  entryField(kAttributeNameField).setFocus();
}

// All checks run before anything is written, so a refusal leaves the model and any existing
// attribute untouched.
bool AttributeDialog::ok() {
  std::string name = entryField(kAttributeNameField).text();
  // The name as it will be stored: " source" would become an end's name.
  std::string stripped = vantri::strip(name);
  if (!modelNameProblem(stripped).empty())
    return refuseOk(kInvalidAttributeNameMessage, kAttributeNameField);  // a blank name too
  // Compared after stripping, as the name will be stored.
  if (stripped == "source" || stripped == "target")
    return refuseOk(kAttributeNamedLikeAnEndMessage, kAttributeNameField);
  if (!refuseTakenName(stripped, attribute_, MemberKind::Attribute, false, kAttributeNameField)) return false;
  std::string type = vantri::strip(dropDownList(kAttributeTypeList).text());
  // The length is measured after stripping; a type longer than kModelNameMax gets the same message
  // as a blank one.
  if (type.empty() || type.size() > static_cast<std::size_t>(kModelNameMax))
    return refuseOk(kAttributeTypeBlankMessage, kAttributeTypeList);
  if (std::string why = attributeTypeProblem(type); !why.empty())
    return refuseOk(kMemberTypeNotWritableMessage, kAttributeTypeList,
                    {memberKindName(MemberKind::Attribute), stripped, nameOf(metaClass_), "type", why});

  // The member and its link to the class are made only now, after every check has passed.
  if (!attribute_) makeMember<RVMetaToAttribs>(attribute_);
  attribute_->_set_adName(modelText(stripped), SET_CHANGE_FLAG);
  attribute_->_set_attribType(modelText(type), SET_CHANGE_FLAG);

  std::uint32_t indexBits = 0;
  std::string indexText = dropDownList(kAttributeIndexList).selectedText();
  // The selected text is matched against each kind's string; no match leaves indexBits at 0.
  for (const IndexKind& kind : kIndexKinds)
    if (resourceString(*this, kind.string) == indexText) indexBits = kind.bits;
  // An index the list has no text for shows as "none"; left as shown, it is kept.
  if (indexText == shownIndexText_) indexBits = indexKind(attribute_->_get_attrMask());
  // RM_INDEXMASK is covered, so the old index bits are fully replaced by indexBits while other
  // uncovered bits are kept.
  std::uint32_t mask = rebuiltMask(attribute_->_get_attrMask(), bitsOf(kAttributeFlags) | RM_INDEXMASK,
                                   readFlags(*this, kAttributeFlags) | indexBits);
  attribute_->_set_attrMask(mask, SET_CHANGE_FLAG);
  saveDescription(attribute_);
  return true;
}

// The relationship dialog.

RelationshipDialog::RelationshipDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                                       const RVRelationship& relationship)
    : MemberDialog(kRelationshipDialog, owner, mainWindow, metaClass, kRelationshipDescriptionText),
      relationship_(relationship) {
  vantri::DropDownList& returnClass = dropDownList(kReturnClassList);
  // The return class may be any loaded class; the relationship class list below only offers
  // classes whose mask has CM_RELCLASS.
  fillWithClasses(returnClass, mainWindow_);
  vantri::DropDownList& relClass = dropDownList(kRelationshipClassList);
  fillWithClasses(relClass, mainWindow_,
                  [](const RVMetaClass& metaClass) { return (metaClass->_get_attrMask() & CM_RELCLASS) != 0; });
  if (relationship_) {
    entryField(kRelationshipNameField).setText(textOf(relationship_->_get_adName()));
    // If the stored class is not loaded, nothing gets selected; ok() then keeps the stored name
    // instead of refusing.
    selectText(returnClass, textOf(relationship_->_get_relRetClass()));
    entryField(kInverseNameField).setText(textOf(relationship_->_get_relInvRel()));
    selectText(relClass, textOf(relationship_->_get_relClass()));
    // The bounds are shown in decimal and read back with leadingNumber, so "abc" later becomes 0.
    entryField(kMinimumValueField).setText(std::to_string(relationship_->_get_minValue()));
    entryField(kMaximumValueField).setText(std::to_string(relationship_->_get_maxValue()));
  }
  showDescription(relationship_);
  entryField(kRelationshipNameField).setFocus();
}

bool RelationshipDialog::ok() {
  std::string name = vantri::strip(entryField(kRelationshipNameField).text());
  if (!modelNameProblem(name).empty())
    return refuseOk(kInvalidRelationshipNameMessage, kRelationshipNameField);  // a blank name too
  if (!refuseTakenName(name, relationship_, MemberKind::Relationship, false, kRelationshipNameField)) return false;
  bool isNew = !relationship_;
  // A list without a choice shows a class that is not loaded: its name stays as stored.
  vantri::DropDownList& returnClass = dropDownList(kReturnClassList);
  // A new relationship needs a selection; an existing one may instead keep a non-blank stored
  // class name.
  bool hasReturnClass =
      returnClass.selection() >= 0 || (!isNew && !vantri::isBlank(textOf(relationship_->_get_relRetClass())));
  if (!hasReturnClass) return refuseOk(kNoReturnClassChosenMessage, kReturnClassList);
  // The inverse is the relationship of the return class that leads back: a
  // name that can be generated, and, where the editor holds the return class,
  // one of its relationships (the class itself counts this one).
  std::string returnClassName = returnClass.selection() >= 0 ? vantri::strip(returnClass.selectedText())
                                                             : textOf(relationship_->_get_relRetClass());
  // The return class holds the inverse: in another subsystem, each subsystem would depend on the other.
  if (RVMetaClass* returned = mainWindow_.loadedClasses ? mainWindow_.loadedClasses->findByName(returnClassName) : nullptr)
    if (std::vector<std::string> across = acrossSubsystems(metaClass_, *returned); !across.empty())
      return refuseOk(kRelationshipAcrossSubsystemsMessage, kReturnClassList, across);
  std::string inverse = vantri::strip(entryField(kInverseNameField).text());
  if (!modelNameProblem(inverse).empty()) return refuseOk(kInvalidInverseNameMessage, kInverseNameField);
  // The inverse check uses the stored name when there is no selection, so an unloaded return class
  // skips the lookup.
  if (std::string problem = inverseProblem(returnClassName, name, inverse); !problem.empty())
    return refuseOk(kInverseNotInReturnClassMessage, kInverseNameField, {inverse, problem});
  vantri::DropDownList& relClass = dropDownList(kRelationshipClassList);
  // Without a relationship class the relationship cannot be generated.
  bool hasRelClass = relClass.selection() >= 0 || (!isNew && !vantri::isBlank(textOf(relationship_->_get_relClass())));
  if (!hasRelClass) return refuseOk(kNoRelationshipClassChosenMessage, kRelationshipClassList);
  // For a new relationship the checks above guarantee both lists have a selection, so the
  // selectedText calls below read real items.
  if (isNew) makeMember<RVMetaToRels>(relationship_);
  relationship_->_set_adName(modelText(name), SET_CHANGE_FLAG);
  // An existing relationship's stored class name is overwritten only when the user picked one.
  if (isNew || returnClass.selection() >= 0)
    relationship_->_set_relRetClass(modelText(vantri::strip(returnClass.selectedText())), SET_CHANGE_FLAG);
  if (isNew || relClass.selection() >= 0)
    relationship_->_set_relClass(modelText(vantri::strip(relClass.selectedText())), SET_CHANGE_FLAG);
  relationship_->_set_relInvRel(modelText(inverse), SET_CHANGE_FLAG);
  // Example: "5000000000" is stored as 2147483647 and an empty field as 0.
  relationship_->_set_minValue(leadingNumber(entryField(kMinimumValueField).text()), SET_CHANGE_FLAG);
  relationship_->_set_maxValue(leadingNumber(entryField(kMaximumValueField).text()), SET_CHANGE_FLAG);
  saveDescription(relationship_);
  return true;
}

// Where the editor holds the return class, the inverse must be one of its
// relationships, as they will be once OK has written this one.
std::string RelationshipDialog::inverseProblem(const std::string& returnClassName, const std::string& name,
                                               const std::string& inverse) {
  RVMetaClass* returnClass =
      mainWindow_.loadedClasses ? mainWindow_.loadedClasses->findByName(returnClassName) : nullptr;
  // With the return class not loaded, or its handle empty, there is nothing to check against, so
  // any inverse passes here.
  if (!returnClass || !*returnClass) return {};
  std::vector<std::string> names;
  for (const RVRelationship& other : relationshipsOf(*returnClass))
    if (!(other == relationship_)) names.push_back(textOf(other->_get_adName()));
  // Example: editing "children" of a class whose return class is that same class lets "children"
  // be its own inverse.
  if (*returnClass == metaClass_) names.push_back(name);
  return inverseNameProblem(inverse, returnClassName, names);
}

// The method dialog.

MethodDialog::MethodDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                           const RVMethod& method)
    : MemberDialog(kMethodDialog, owner, mainWindow, metaClass, kMethodDescriptionText), method_(method) {
  if (method_) {
    entryField(kMethodNameField).setText(textOf(method_->_get_adName()));
    entryField(kReturnTypeField).setText(textOf(method_->_get_methodRetType()));
    entryField(kParametersField).setText(textOf(method_->_get_methodParms()));
    showFlags(*this, kMethodFlags, method_->_get_attrMask());
  } else {
    // A new method opens with only the Cache box checked.
    checkBox(kCacheMethodBox).select();
  }
  showDescription(method_);
  entryField(kMethodNameField).setFocus();
}

// The object's constructor and destructor call an initialization or
// finalization method bare, as void name(): the generators refuse any other.
bool MethodDialog::initOrTermMethodIsBare(const std::string& returnType, const std::string& parameters) {
  // With neither box checked there is nothing to enforce. The caller passes an already stripped
  // return type, so " void " counts as "void".
  if (!checkBox(kInitializeMethodBox).isSelected() && !checkBox(kFinalizeMethodBox).isSelected()) return true;
  if (returnType != "void") return false;
  if (checkBox(kStaticMethodBox).isSelected() || checkBox(kConstantMethodBox).isSelected()) return false;
  // Example: "void" splits into one unnamed, non-reference, non-pointer void and passes; "int n"
  // fails.
  std::vector<TypedParameter> list = splitParameterText(parameters);
  // A lone unnamed void is no parameter.
  return list.empty() || (list.size() == 1 && list.front().name.empty() && list.front().type == "void" &&
                            !list.front().reference && !list.front().star);
}

bool MethodDialog::ok() {
  // A name of parentheses only would be stored empty.
  std::string name = methodNameOf(entryField(kMethodNameField).text());
  if (!modelNameProblem(name).empty())
    return refuseOk(kInvalidMethodNameMessage, kMethodNameField);  // a blank name too
  // The Override box only changes how refuseTakenName treats a name already used by an inherited
  // method.
  bool overrides = checkBox(kOverrideMethodBox).isSelected();
  // The mask OK gives the method; an overloaded or trimmed name is shorter in code.
  std::uint32_t mask = rebuiltMask(method_ ? method_->_get_attrMask() : 0, bitsOf(kMethodFlags),
                                   readFlags(*this, kMethodFlags));
  if (std::string why = methodCodeNameProblem(name, mask); !why.empty())
    return refuseOk(kMemberNameTakenMessage, kMethodNameField, {name, memberKindName(MemberKind::Method), why});
  if (!refuseTakenName(name, method_, MemberKind::Method, overrides, kMethodNameField, methodCodeName(name, mask),
                       (mask & MM_CONSTRUCTOR) != 0))
    return false;
  std::string returnType = vantri::strip(entryField(kReturnTypeField).text());
  // The length is checked before writability, so an overlong type gets its own message.
  if (returnType.size() > static_cast<std::size_t>(kModelNameMax))
    return refuseOk(kReturnTypeTooLongMessage, kReturnTypeField);
  if (std::string why = returnTypeProblem(returnType); !why.empty())
    return refuseOk(kMemberTypeNotWritableMessage, kReturnTypeField,
                    {memberKindName(MemberKind::Method), name, nameOf(metaClass_), "return type", why});
  // The parameter text is stored as typed, without stripping; only its split form is checked.
  std::string parameters = entryField(kParametersField).text();
  const std::vector<TypedParameter> list = splitParameterText(parameters);
  // Unnamed parameters skip the name check; each named one must be a code name and not reserved.
  for (const TypedParameter& parameter : list)
    if (!parameter.name.empty() && (!isCodeName(parameter.name) || !reservedParameterNameProblem(parameter.name).empty()))
      return refuseOk(kInvalidParameterNameMessage, kParametersField, {parameter.name});
  // Each parameter's name is checked against the types of the parameters after it. Example: for
  // "int Foo, Foo x", index 0 is checked with later = {"Foo"}.
  for (size_t at = 0; at < list.size(); ++at) {
    std::vector<std::string_view> later;
    for (size_t next = at + 1; next < list.size(); ++next) later.push_back(list[next].type);
    if (std::string why = parameterHidesTypeProblem(list[at].name, later); !why.empty())
      return refuseOk(kMemberNameTakenMessage, kParametersField, {list[at].name, "parameter", why});
  }
  // Checked last, with the boxes as they are now; the refusal puts the focus on the return type.
  if (!initOrTermMethodIsBare(returnType, parameters))
    return refuseOk(kInitOrTermMethodNotBareMessage, kReturnTypeField);
  if (!method_) makeMember<RVMetaToMethods>(method_);
  method_->_set_adName(modelText(name), SET_CHANGE_FLAG);
  method_->_set_methodRetType(modelText(returnType), SET_CHANGE_FLAG);
  method_->_set_methodParms(modelText(parameters), SET_CHANGE_FLAG);
  method_->_set_attrMask(mask, SET_CHANGE_FLAG);
  saveDescription(method_);
  return true;
}

// The source/target dialog.

SourceTargetDialog::SourceTargetDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& relClass,
                                       const RVSrcTgtAttr& end)
    : MemberDialog(kSourceTargetDialog, owner, mainWindow, relClass, kEndDescriptionText),
      end_(end),
      isSource_(textOf(end->_get_adName()) == "source") {
  // The end handle must not be empty: the constructor reads its name unguarded, both here and when
  // setting isSource_.
  entryField(kEndNameField).setText(textOf(end_->_get_adName()));
  staticText(kEndClassLabel).setText(isSource_ ? "Source Class:" : "Target Class:");
  staticText(kEndAttributeLabel).setText(isSource_ ? "Source Attribute:" : "Target Attribute:");
  vantri::DropDownList& endClass = dropDownList(kEndClassList);
  fillWithClasses(endClass, mainWindow_);
  selectText(endClass, textOf(end_->_get_relClass()));
  entryField(kEndAttributeField).setText(textOf(end_->_get_attribSrcTgt()));
  vantri::DropDownList& cardinality = dropDownList(kEndCardinalityList);
  // Filled in order, so list position = relCard - kFirstCardinality.
  addStringsInOrder(cardinality, kFirstCardinality, kLastCardinality);
  int card = end_->_get_relCard();
  // A relCard outside the range leaves no selection; OK then writes RELCARD_NONE unless one is
  // picked.
  if (card >= kFirstCardinality && card <= kLastCardinality) cardinality.select(card - kFirstCardinality);
  std::uint32_t mask = end_->_get_attrMask();
  showFlags(*this, kEndFlags, mask);
  // Only this end's ordered bit drives the box; the other end's ordered bit is neither shown nor
  // changed.
  checkBox(kEndOrderedBox).select((mask & orderedBit()) != 0);
  // The template's Protected box is neither filled nor read.
  checkBox(kEndProtectedBox).hide();
  showDescription(end_);
  endClass.setFocus();
}

std::uint32_t SourceTargetDialog::orderedBit() const { return isSource_ ? RM_SOURCEORDERED : RM_TARGETORDERED; }

bool SourceTargetDialog::ok() {
  // The relationship the end describes is named in code; the kernel's own link leaves it empty.
  std::string endAttribute = vantri::strip(entryField(kEndAttributeField).text());
  // An empty end attribute is accepted; a non-empty one must be a valid model name.
  if (!endAttribute.empty() && !modelNameProblem(endAttribute).empty())
    return refuseOk(kInvalidEndAttributeMessage, kEndAttributeField);
  int card = dropDownList(kEndCardinalityList).selection();
  // Example: position 2 stores kFirstCardinality + 2; no selection stores RELCARD_NONE.
  end_->_set_relCard(static_cast<INT2>(card >= 0 ? kFirstCardinality + card : RELCARD_NONE), SET_CHANGE_FLAG);
  // RM_REL is always set on an end, whatever the boxes say.
  std::uint32_t fromControls = RM_REL | readFlags(*this, kEndFlags);
  if (card >= 0) fromControls |= kCardinalityBits[card];
  if (checkBox(kEndOrderedBox).isSelected()) fromControls |= orderedBit();
  // RM_CARDMASK is covered, so old cardinality bits are cleared even when no cardinality is
  // chosen.
  std::uint32_t covered = RM_REL | RM_CARDMASK | bitsOf(kEndFlags) | orderedBit();
  end_->_set_attrMask(rebuiltMask(end_->_get_attrMask(), covered, fromControls), SET_CHANGE_FLAG);
  vantri::DropDownList& endClass = dropDownList(kEndClassList);
  // The class is written unstripped, and only when one is selected; otherwise the stored class
  // stays.
  if (endClass.selection() >= 0) end_->_set_relClass(modelText(endClass.selectedText()), SET_CHANGE_FLAG);
  // Written even when empty, which clears any stored end attribute.
  end_->_set_attribSrcTgt(modelText(endAttribute), SET_CHANGE_FLAG);
  saveDescription(end_);
  return true;
}

}  // namespace velmora

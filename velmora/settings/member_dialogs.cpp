// The member settings dialogs.
#include "member_dialogs.h"

#include <limits>
#include <vector>

#include "list_fill.h"
#include "main_window.h"
#include "member_names.h"
#include "message_numbers.h"
#include "model_access.h"
#include "name_policy.h"
#include "parameter_text.h"
#include "text.h"
#include "ui.h"

namespace velmora {

namespace {

// A check box and the bit of the mask it stands for.
struct FlagBox {
  int id;
  std::uint32_t bit;
};

const std::vector<FlagBox> kAttributeFlags{{119, RM_STATIC},       {120, RM_READONLY},     {121, RM_NODATA},
                                           {126, RM_NONVERSIONED}, {127, RM_NOINHERIT},    {128, RM_USERSETTER},
                                           {129, RM_NONECHANGETYPE}};
const std::vector<FlagBox> kMethodFlags{{307, MM_INITFUNC},  {314, MM_TERMFUNC},  {331, MM_CACHE},     {332, MM_SERVER},
                                        {319, MM_CONST},     {328, MM_CONSTRUCTOR}, {329, MM_OVERLOAD}, {330, MM_OVERRIDE},
                                        {305, MM_PRIVATE},   {306, MM_PROTECTED}, {308, MM_PUBLIC},    {309, MM_STATIC},
                                        {318, MM_VERSIONED}, {310, MM_VIRTUAL}};
// The Ordered box of an end is added with the end's own bit.
const std::vector<FlagBox> kEndFlags{{137, RM_ALLOWDUPS}, {135, RM_CONT}, {136, RM_MAND}, {148, RM_NOINHERIT},
                                     {134, RM_PRIM}};
constexpr int kOrderedBox = 138;
constexpr int kUnusedProtectedBox = 147;

// The index kinds of an attribute, by the string of their list text.
struct IndexKind {
  int string;
  std::uint32_t bits;
};
constexpr IndexKind kIndexKinds[] = {{4040, 0},
                                     {4041, RM_INDEX_ORDERED},
                                     {4042, RM_INDEX_NODUPS},
                                     {4043, RM_INDEX_COPYKEY},
                                     {4044, RM_INDEX_ORDERED | RM_INDEX_NODUPS},
                                     {4045, RM_INDEX_ORDERED | RM_INDEX_COPYKEY}};
constexpr int kFirstType = 4020;
constexpr int kLastType = 4030;
constexpr int kFirstCardinality = 4050;
constexpr int kLastCardinality = 4053;
constexpr std::uint32_t kCardinalityBits[] = {RM_CARD_11, RM_CARD_1N, RM_CARD_N1, RM_CARD_MN};

void showFlags(vantri::TemplateWindow& window, const std::vector<FlagBox>& boxes, std::uint32_t mask) {
  for (const FlagBox& box : boxes) window.checkBox(box.id).select((mask & box.bit) != 0);
}

std::uint32_t readFlags(vantri::TemplateWindow& window, const std::vector<FlagBox>& boxes) {
  std::uint32_t mask = 0;
  for (const FlagBox& box : boxes)
    if (window.checkBox(box.id).isSelected()) mask |= box.bit;
  return mask;
}

std::uint32_t bitsOf(const std::vector<FlagBox>& boxes) {
  std::uint32_t bits = 0;
  for (const FlagBox& box : boxes) bits |= box.bit;
  return bits;
}

// A mask rebuilt from the controls keeps the bits that no control covers.
std::uint32_t rebuiltMask(std::uint32_t old, std::uint32_t covered, std::uint32_t fromControls) {
  return (old & ~covered) | fromControls;
}

std::string textOf(const char* text) { return text ? text : ""; }

std::string resourceString(const vantri::Window& window, int id) { return window.ui().resources().stringOr(id, ""); }

}  // namespace

std::int32_t leadingNumber(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && vantri::isWhiteSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    if (value < kLimit) value = value * 10 + (text[at] - '0');
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string methodNameOf(std::string_view typed) {
  std::string name = vantri::strip(typed);
  while (!name.empty() && (name.back() == '(' || name.back() == ')')) name.pop_back();
  return name;
}

MemberDialog::MemberDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                           int descriptionId)
    : SettingsDialog(templateId, owner, mainWindow), metaClass_(metaClass), descriptionId_(descriptionId) {}

bool MemberDialog::onButton(int buttonId) {
  if (buttonId != kOkButton || !ok()) return false;
  dismiss(1);
  return true;
}

bool MemberDialog::refuseOk(int message, int focusId, const std::vector<std::string>& inserts) {
  refuse(message, focusId, inserts);
  return false;
}

void MemberDialog::showDescription(const ADAnnotatedObject& member) {
  multiLineEdit(descriptionId_).setText(member ? readDescription(member) : std::string());
}

void MemberDialog::saveDescription(const ADAnnotatedObject& member) {
  writeDescription(member, multiLineEdit(descriptionId_).text());
}

bool MemberDialog::refuseTakenName(const std::string& name, const ADObject& member, MemberKind kind, bool overrides,
                                   int focusId) {
  std::string problem = memberNameProblemIn(metaClass_, member, name, kind, overrides);
  if (problem.empty()) return true;
  return refuseOk(kMemberNameTakenMessage, focusId, {name, memberKindName(kind), problem});
}

std::string MemberDialog::classVersion() const { return versionOf(metaClass_); }

// The attribute dialog.

namespace {
constexpr int kAttributeName = 116;
constexpr int kAttributeType = 118;
constexpr int kAttributeIndex = 124;
}  // namespace

AttributeDialog::AttributeDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                                 const RVAttribute& attribute)
    : MemberDialog(kAttributeDialog, owner, mainWindow, metaClass, 122), attribute_(attribute) {
  vantri::DropDownList& type = dropDownList(kAttributeType);
  addStringsSorted(type, kFirstType, kLastType);
  vantri::DropDownList& index = dropDownList(kAttributeIndex);
  addStringsSorted(index, kIndexKinds[0].string, kIndexKinds[std::size(kIndexKinds) - 1].string);
  std::uint32_t mask = attribute_ ? attribute_->_get_attrMask() : 0;
  // A combination without a text of its own shows as "none".
  int shownIndex = kIndexKinds[0].string;
  for (const IndexKind& kind : kIndexKinds)
    if (kind.bits == indexKind(mask)) shownIndex = kind.string;
  shownIndexText_ = resourceString(*this, shownIndex);
  selectText(index, shownIndexText_);
  if (attribute_) {
    entryField(kAttributeName).setText(textOf(attribute_->_get_adName()));
    type.setText(textOf(attribute_->_get_attribType()));
    showFlags(*this, kAttributeFlags, mask);
  }
  showDescription(attribute_);
  entryField(kAttributeName).setFocus();
}

bool AttributeDialog::ok() {
  std::string name = entryField(kAttributeName).text();
  // The name as it will be stored: " source" would become an end's name.
  std::string stripped = vantri::strip(name);
  if (!modelNameProblem(stripped).empty())
    return refuseOk(kInvalidAttributeNameMessage, kAttributeName);  // a blank name too
  if (stripped == "source" || stripped == "target") return refuseOk(kAttributeNamedLikeAnEndMessage, kAttributeName);
  if (!refuseTakenName(stripped, attribute_, MemberKind::Attribute, false, kAttributeName)) return false;
  std::string type = vantri::strip(dropDownList(kAttributeType).text());
  if (type.empty() || type.size() > static_cast<std::size_t>(kModelNameMax))
    return refuseOk(kAttributeTypeBlankMessage, kAttributeType);

  if (!attribute_) makeMember<RVMetaToAttribs>(attribute_);
  attribute_->_set_adName(modelText(stripped), SET_CHANGE_FLAG);
  attribute_->_set_attribType(modelText(type), SET_CHANGE_FLAG);

  std::uint32_t indexBits = 0;
  std::string indexText = dropDownList(kAttributeIndex).selectedText();
  for (const IndexKind& kind : kIndexKinds)
    if (resourceString(*this, kind.string) == indexText) indexBits = kind.bits;
  // An index the list has no text for shows as "none"; left as shown, it is kept.
  if (indexText == shownIndexText_) indexBits = indexKind(attribute_->_get_attrMask());
  std::uint32_t mask = rebuiltMask(attribute_->_get_attrMask(), bitsOf(kAttributeFlags) | RM_INDEXMASK,
                                   readFlags(*this, kAttributeFlags) | indexBits);
  attribute_->_set_attrMask(mask, SET_CHANGE_FLAG);
  saveDescription(attribute_);
  return true;
}

// The relationship dialog.

namespace {
constexpr int kRelationshipName = 143;
constexpr int kReturnClass = 144;
constexpr int kInverseName = 141;
constexpr int kRelationshipClass = 142;
constexpr int kMinimum = 139;
constexpr int kMaximum = 140;
}  // namespace

RelationshipDialog::RelationshipDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                                       const RVRelationship& relationship)
    : MemberDialog(kRelationshipDialog, owner, mainWindow, metaClass, 146), relationship_(relationship) {
  vantri::DropDownList& returnClass = dropDownList(kReturnClass);
  fillWithClasses(returnClass, mainWindow_);
  vantri::DropDownList& relClass = dropDownList(kRelationshipClass);
  fillWithClasses(relClass, mainWindow_,
                  [](const RVMetaClass& metaClass) { return (metaClass->_get_attrMask() & CM_RELCLASS) != 0; });
  if (relationship_) {
    entryField(kRelationshipName).setText(textOf(relationship_->_get_adName()));
    selectText(returnClass, textOf(relationship_->_get_relRetClass()));
    entryField(kInverseName).setText(textOf(relationship_->_get_relInvRel()));
    selectText(relClass, textOf(relationship_->_get_relClass()));
    entryField(kMinimum).setText(std::to_string(relationship_->_get_minValue()));
    entryField(kMaximum).setText(std::to_string(relationship_->_get_maxValue()));
  }
  showDescription(relationship_);
  entryField(kRelationshipName).setFocus();
}

bool RelationshipDialog::ok() {
  std::string name = vantri::strip(entryField(kRelationshipName).text());
  if (!modelNameProblem(name).empty())
    return refuseOk(kInvalidRelationshipNameMessage, kRelationshipName);  // a blank name too
  if (!refuseTakenName(name, relationship_, MemberKind::Relationship, false, kRelationshipName)) return false;
  bool isNew = !relationship_;
  // A list without a choice shows a class that is not loaded: its name stays as stored.
  vantri::DropDownList& returnClass = dropDownList(kReturnClass);
  bool hasReturnClass =
      returnClass.selection() >= 0 || (!isNew && !vantri::isBlank(textOf(relationship_->_get_relRetClass())));
  if (!hasReturnClass) return refuseOk(kNoReturnClassChosenMessage, kReturnClass);
  // The inverse is the relationship of the return class that leads back; it
  // may be made after this one, but it needs a name that can be generated.
  std::string inverse = vantri::strip(entryField(kInverseName).text());
  if (!modelNameProblem(inverse).empty()) return refuseOk(kInvalidInverseNameMessage, kInverseName);
  vantri::DropDownList& relClass = dropDownList(kRelationshipClass);
  // Without a relationship class the relationship cannot be generated.
  bool hasRelClass = relClass.selection() >= 0 || (!isNew && !vantri::isBlank(textOf(relationship_->_get_relClass())));
  if (!hasRelClass) return refuseOk(kNoRelationshipClassChosenMessage, kRelationshipClass);
  if (isNew) makeMember<RVMetaToRels>(relationship_);
  relationship_->_set_adName(modelText(name), SET_CHANGE_FLAG);
  if (isNew || returnClass.selection() >= 0)
    relationship_->_set_relRetClass(modelText(vantri::strip(returnClass.selectedText())), SET_CHANGE_FLAG);
  if (isNew || relClass.selection() >= 0)
    relationship_->_set_relClass(modelText(vantri::strip(relClass.selectedText())), SET_CHANGE_FLAG);
  relationship_->_set_relInvRel(modelText(inverse), SET_CHANGE_FLAG);
  relationship_->_set_minValue(leadingNumber(entryField(kMinimum).text()), SET_CHANGE_FLAG);
  relationship_->_set_maxValue(leadingNumber(entryField(kMaximum).text()), SET_CHANGE_FLAG);
  saveDescription(relationship_);
  return true;
}

// The method dialog.

namespace {
constexpr int kMethodName = 303;
constexpr int kReturnType = 304;
constexpr int kParameters = 313;
constexpr int kCacheMethodBox = 331;
constexpr int kOverrideBox = 330;
constexpr int kInitBox = 307;
constexpr int kTermBox = 314;
constexpr int kStaticBox = 309;
constexpr int kConstBox = 319;
}  // namespace

MethodDialog::MethodDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                           const RVMethod& method)
    : MemberDialog(kMethodDialog, owner, mainWindow, metaClass, 312), method_(method) {
  if (method_) {
    entryField(kMethodName).setText(textOf(method_->_get_adName()));
    entryField(kReturnType).setText(textOf(method_->_get_methodRetType()));
    entryField(kParameters).setText(textOf(method_->_get_methodParms()));
    showFlags(*this, kMethodFlags, method_->_get_attrMask());
  } else {
    checkBox(kCacheMethodBox).select();
  }
  showDescription(method_);
  entryField(kMethodName).setFocus();
}

// The object's constructor and destructor call an initialization or
// finalization method bare, as void name(): the generators refuse any other.
bool MethodDialog::initOrTermMethodIsBare(const std::string& returnType, const std::string& parameters) {
  if (!checkBox(kInitBox).isSelected() && !checkBox(kTermBox).isSelected()) return true;
  if (!returnType.empty() && returnType != "void") return false;
  if (checkBox(kStaticBox).isSelected() || checkBox(kConstBox).isSelected()) return false;
  std::vector<TypedParameter> list = splitParameterText(parameters);
  // A lone unnamed void is no parameter.
  return list.empty() || (list.size() == 1 && list.front().name.empty() && list.front().type == "void" &&
                            !list.front().reference && !list.front().star);
}

bool MethodDialog::ok() {
  // A name of parentheses only would be stored empty.
  std::string name = methodNameOf(entryField(kMethodName).text());
  if (!modelNameProblem(name).empty()) return refuseOk(kInvalidMethodNameMessage, kMethodName);  // a blank name too
  bool overrides = checkBox(kOverrideBox).isSelected();
  if (!refuseTakenName(name, method_, MemberKind::Method, overrides, kMethodName)) return false;
  std::string returnType = vantri::strip(entryField(kReturnType).text());
  if (returnType.size() > static_cast<std::size_t>(kModelNameMax))
    return refuseOk(kReturnTypeTooLongMessage, kReturnType);
  std::string parameters = entryField(kParameters).text();
  for (const TypedParameter& parameter : splitParameterText(parameters))
    if (!parameter.name.empty() && !isCodeName(parameter.name))
      return refuseOk(kInvalidParameterNameMessage, kParameters, {parameter.name});
  if (!initOrTermMethodIsBare(returnType, parameters)) return refuseOk(kInitOrTermMethodNotBareMessage, kReturnType);
  if (!method_) makeMember<RVMetaToMethods>(method_);
  method_->_set_adName(modelText(name), SET_CHANGE_FLAG);
  method_->_set_methodRetType(modelText(returnType), SET_CHANGE_FLAG);
  method_->_set_methodParms(modelText(parameters), SET_CHANGE_FLAG);
  std::uint32_t mask = rebuiltMask(method_->_get_attrMask(), bitsOf(kMethodFlags), readFlags(*this, kMethodFlags));
  method_->_set_attrMask(mask, SET_CHANGE_FLAG);
  saveDescription(method_);
  return true;
}

// The source/target dialog.

namespace {
constexpr int kEndName = 251;
constexpr int kEndClassLabel = 254;
constexpr int kEndClass = 255;
constexpr int kEndAttributeLabel = 256;
constexpr int kEndAttribute = 253;
constexpr int kCardinality = 133;
}  // namespace

SourceTargetDialog::SourceTargetDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& relClass,
                                       const RVSrcTgtAttr& end)
    : MemberDialog(kSourceTargetDialog, owner, mainWindow, relClass, 258),
      end_(end),
      isSource_(textOf(end->_get_adName()) == "source") {
  entryField(kEndName).setText(textOf(end_->_get_adName()));
  staticText(kEndClassLabel).setText(isSource_ ? "Source Class:" : "Target Class:");
  staticText(kEndAttributeLabel).setText(isSource_ ? "Source Attribute:" : "Target Attribute:");
  vantri::DropDownList& endClass = dropDownList(kEndClass);
  fillWithClasses(endClass, mainWindow_);
  selectText(endClass, textOf(end_->_get_relClass()));
  entryField(kEndAttribute).setText(textOf(end_->_get_attribSrcTgt()));
  vantri::DropDownList& cardinality = dropDownList(kCardinality);
  addStringsInOrder(cardinality, kFirstCardinality, kLastCardinality);
  int card = end_->_get_relCard();
  if (card >= kFirstCardinality && card <= kLastCardinality) cardinality.select(card - kFirstCardinality);
  std::uint32_t mask = end_->_get_attrMask();
  showFlags(*this, kEndFlags, mask);
  checkBox(kOrderedBox).select((mask & orderedBit()) != 0);
  // The template's Protected box is neither filled nor read.
  checkBox(kUnusedProtectedBox).hide();
  showDescription(end_);
  endClass.setFocus();
}

std::uint32_t SourceTargetDialog::orderedBit() const { return isSource_ ? RM_SOURCEORDERED : RM_TARGETORDERED; }

bool SourceTargetDialog::ok() {
  // The relationship the end describes is named in code; the kernel's own link leaves it empty.
  std::string endAttribute = vantri::strip(entryField(kEndAttribute).text());
  if (!endAttribute.empty() && !modelNameProblem(endAttribute).empty())
    return refuseOk(kInvalidEndAttributeMessage, kEndAttribute);
  int card = dropDownList(kCardinality).selection();
  end_->_set_relCard(static_cast<INT2>(card >= 0 ? kFirstCardinality + card : RELCARD_NONE), SET_CHANGE_FLAG);
  std::uint32_t fromControls = RM_REL | readFlags(*this, kEndFlags);
  if (card >= 0) fromControls |= kCardinalityBits[card];
  if (checkBox(kOrderedBox).isSelected()) fromControls |= orderedBit();
  std::uint32_t covered = RM_REL | RM_CARDMASK | bitsOf(kEndFlags) | orderedBit();
  end_->_set_attrMask(rebuiltMask(end_->_get_attrMask(), covered, fromControls), SET_CHANGE_FLAG);
  vantri::DropDownList& endClass = dropDownList(kEndClass);
  if (endClass.selection() >= 0) end_->_set_relClass(modelText(endClass.selectedText()), SET_CHANGE_FLAG);
  end_->_set_attribSrcTgt(modelText(endAttribute), SET_CHANGE_FLAG);
  saveDescription(end_);
  return true;
}

}  // namespace velmora

// The dialogs that edit one member of a class: an attribute, a relationship, a
// method, and an end of a relationship class. OK checks the entries, makes a
// new member with its link to the class, and writes the values and the description.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model_check.h"
#include "settings_dialog.h"
#include "template_ids.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;

// The decimal number at the start of a text, as the bounds of a relationship
// take it: leading white space, a sign, the digits up to the first other
// character; 0 without digits; held to the range of a 32-bit number.
std::int32_t leadingNumber(std::string_view text);

// A method's name as stored: stripped, then without its trailing parentheses.
std::string methodNameOf(std::string_view typed);

class MemberDialog : public SettingsDialog {
protected:
  MemberDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
               int descriptionId);
  // OK writes and closes, or shows why not, stays open and is not handled (false).
  bool onButton(int buttonId) override;
  // The checks and the writing; false after a refusal.
  virtual bool ok() = 0;
  // The message and the focus into the control; false.
  bool refuseOk(int message, int focusId, const std::vector<std::string>& inserts = {});
  // A new member of the class, in the class's version, linked to it by Link.
  template <class Link, class Member>
  void makeMember(Member& member) {
    member = Member(classVersion().c_str(), ADObject::defaultObjID(), 1);
    RVMetaClass owner = metaClass_;
    Link(&owner, &member, 1);
  }
  // True when the member (an empty handle for a new one) may take the name in
  // its class; else message 95 naming the member that has it, and false.
  bool refuseTakenName(const std::string& name, const ADObject& member, MemberKind kind, bool overrides, int focusId,
                       const std::string& codeName = {}, bool constructs = false);
  void showDescription(const ADAnnotatedObject& member);
  void saveDescription(const ADAnnotatedObject& member);
  // The version of the class's repository key, in which new members are made.
  std::string classVersion() const;

  RVMetaClass metaClass_;
  int descriptionId_;
};

class AttributeDialog : public MemberDialog {
public:
  // attribute: empty for a new attribute of the class.
  AttributeDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                  const RVAttribute& attribute);
  const RVAttribute& attribute() const { return attribute_; }

protected:
  bool ok() override;

private:
  RVAttribute attribute_;
  std::string shownIndexText_;  // the index text shown on opening
};

class RelationshipDialog : public MemberDialog {
public:
  RelationshipDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass,
                     const RVRelationship& relationship);
  const RVRelationship& relationship() const { return relationship_; }

protected:
  bool ok() override;

private:
  // Empty when the inverse may be given; else why not.
  std::string inverseProblem(const std::string& returnClassName, const std::string& name, const std::string& inverse);

  RVRelationship relationship_;
};

class MethodDialog : public MemberDialog {
public:
  MethodDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& metaClass, const RVMethod& method);
  const RVMethod& method() const { return method_; }

protected:
  bool ok() override;

private:
  bool initOrTermMethodIsBare(const std::string& returnType, const std::string& parameters);

  RVMethod method_;
};

// The end named "source" is the source end; every other one is the target end.
class SourceTargetDialog : public MemberDialog {
public:
  SourceTargetDialog(vantri::Window& owner, MainWindow& mainWindow, const RVMetaClass& relClass,
                     const RVSrcTgtAttr& end);

protected:
  bool ok() override;

private:
  std::uint32_t orderedBit() const;
  RVSrcTgtAttr end_;
  bool isSource_;
};

}  // namespace velmora

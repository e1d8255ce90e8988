// The part types a model library declares: which class is the root of a
// part, which role of the root holds its member parts (stored and retrieved
// with it), and which role leads to the parts that a retrieve loads along.
#pragma once

class _ADObject;

class DSPartType {
public:
  // nameGroup: part names are unique per version among the parts of one group.
  DSPartType(const char* partType, const char* rootClass, const char* nameGroup,
             const char* memberRole = nullptr, const char* dependsRole = nullptr);
  ~DSPartType();
  DSPartType(const DSPartType&) = delete;
  DSPartType& operator=(const DSPartType&) = delete;

  const char* partType;
  const char* rootClass;
  const char* nameGroup;
  const char* memberRole;
  const char* dependsRole;

  // The registered type of that name, or 0.
  static const DSPartType* find(const char* partType);
  // The type a member object of a part is stored as: the one whose root class
  // is the object's class, else the first whose root class it is a kind of; 0 when none.
  static const DSPartType* forMember(_ADObject* obj);
};

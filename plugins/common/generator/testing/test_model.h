// Models for the generator tests, built field by field. The model owns every
// record and text and is freed with it.
#pragma once
#include <cstdint>
#include <string_view>

#include "exchange_model.h"

class TestModel {
public:
  explicit TestModel(std::string_view moduleName);
  ~TestModel();
  TestModel(const TestModel&) = delete;
  TestModel& operator=(const TestModel&) = delete;

  ModuleNode* get() { return module_; }

  ClassNode& addClass(std::string_view name, std::string_view parent, std::string_view dll = "",
                      const char* comment = nullptr);
  AttrNode& addAttribute(ClassNode& cls, std::string_view name, std::string_view type, uint32_t mask = 0,
                         const char* comment = nullptr);
  RelNode& addRelationship(ClassNode& cls, std::string_view name, std::string_view inverse, std::string_view type,
                           std::string_view relClass, uint32_t mask, const char* comment = nullptr);
  // The source or target end of a relationship class, which the class then is.
  RelNode& setEnd(ClassNode& cls, bool source, std::string_view name, std::string_view endAttr,
                  std::string_view endClass, uint32_t mask, const char* comment = nullptr);
  MethodNode& addMethod(ClassNode& cls, std::string_view name, std::string_view returnType, uint32_t mask = 0,
                        const char* comment = nullptr);
  MethodParamNode& addParameter(MethodNode& method, std::string_view name, std::string_view type,
                                uint32_t mask = 0);
  // Appends {text, extra} to list, creating it; null stays null.
  TextNode& addText(NodeList*& list, const char* text, const char* extra = nullptr);

private:
  ModuleNode* module_;
};

// Module "billing", whose classes derive from classes of modules the editor
// names beside each parent: shop (twice), billing itself, the base modules
// qorwglo and rvbase, and ledger; with the forward entries "Invoice" and
// "Order", bare or as declarations ("class Order;\n").
void buildParentModulesModel(TestModel& model, bool declarations = false);

// The cache layer's own classes, registered like a model library's so that
// the repository can make them live from their stored rows.
#include "ds_registrar.hpp"
#include "ds_repository.hpp"
#include "repository/database.hpp"
#include "rv_part.hpp"

namespace {

// Each row gives a class name, its base class name and its attribute table, so RVPart is
// registered over ADAnnotatedObject, which is itself over ADObject; the all-null row ends the
// table.
ClassStruct layerClasses[] = {
    {"ADAnnotatedObject", "ADObject", _ADAnnotatedObject::_ADAnnotatedObject_attributeTable},
    {"ADAnnotationText", "ADObject", _ADAnnotationText::_ADAnnotationText_attributeTable},
    {"ADLinkADAnnotObj2AnnotTxt", "ADLink", _ADLinkADAnnotObj2AnnotTxt::_ADLinkADAnnotObj2AnnotTxt_attributeTable},
    {"RVPart", "ADAnnotatedObject", _RVPart::_RVPart_attributeTable},
    {nullptr, nullptr, nullptr}};

// Makes a new object of the named class from the version string and id, passing 1 as the third
// argument; any class name not listed here gives null.
ADObject* layerFactory(char* className, char* vstr, char* id) {
  if (std::strcmp(className, "ADAnnotationText") == 0) return new ADAnnotationText(vstr, id, 1);
  if (std::strcmp(className, "ADLinkADAnnotObj2AnnotTxt") == 0) return new ADLinkADAnnotObj2AnnotTxt(vstr, id, 1);
  if (std::strcmp(className, "ADAnnotatedObject") == 0) return new ADAnnotatedObject(vstr, id, 1);
  if (std::strcmp(className, "RVPart") == 0) return new RVPart(vstr, id, 1);
  return nullptr;
}

// Built during static initialization at namespace scope, it hands the factory and the class table
// over under the name "zalcache".
DSRegistration layerRegistration(layerFactory, layerClasses, "zalcache");

}  // namespace

// Either RV_DATABASE or "repository.db", as Database::configuredPath decides.
std::string DSRepository::databasePath() { return zalcache::Database::configuredPath(); }

// Drops the process's connection; the next Database::instance call opens the file again.
void DSRepository::close() { zalcache::Database::closeInstance(); }

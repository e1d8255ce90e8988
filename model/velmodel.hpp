// The meta-model class library: the nine object classes and the eleven link
// classes over the cache services, and the meta model's flag words.
#pragma once
#include "meta_flags.h"
#include "rv_attr_constraint.hpp"
#include "rv_attribute.hpp"
#include "rv_class_constraint.hpp"
#include "rv_links.hpp"
#include "rv_meta_class.hpp"
#include "rv_method.hpp"
#include "rv_rel_meta_class.hpp"
#include "rv_relationship.hpp"
#include "rv_src_tgt_attr.hpp"
#include "rv_subsystem.hpp"

namespace velm {

// The access name of a part name: the text between its first '>' and the next
// '<' (all of the rest when there is no '<'); empty without a '>'.
std::string accessNameOf(const char* partName);

// The library's class table: the twenty classes, their bases and attribute tables, ended by a null row.
const ClassStruct* classTable();

}  // namespace velm

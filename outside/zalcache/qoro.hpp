// The cache services as model libraries and generated cache code include
// them: handles and implementation objects, links, collections, the
// registrar and the registration of a library, attribute tables, and the
// types of generated members.
#pragma once
#include "ad_attribute_entry.hpp"
#include "ad_link.hpp"
#include "ad_object.hpp"
#include "class_level.hpp"
#include "ds_model_collection.hpp"
#include "ds_registrar.hpp"
#include "ds_user_object_name.hpp"
#include "generated_member_types.hpp"
#include "qor_types.hpp"
#include "zagtrace.h"

// The integrity check of a subsystem's relationships and member types, and
// the completion of cardinalities after a class file was integrated.
#pragma once
#include "subsystem_context.h"

namespace velmora {

// True when consistent and every attribute type and return type can be
// written into code; else the first finding is shown and false. Each
// relationship of an ordinary class that passes takes its end's flags and RM_RELOBJ.
bool verifySubsystem(SubsystemContext& context, RVSubsystem& subsystem);

// Fills in the cardinality of each relationship and its end from whichever has
// one. A relationship class whose end classes or relationships lie outside the
// subsystem is passed over. False when some pair had no cardinality (message 40).
bool completeRelationshipClasses(SubsystemContext& context, RVSubsystem& subsystem);

// The relationship takes the end's single cardinality, or the end the
// relationship's; message 40 and false when neither has one.
bool setRelationshipCardinality(SubsystemContext& context, RVRelationship& relationship, RVSrcTgtAttr& end);

}  // namespace velmora

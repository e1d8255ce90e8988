#ifndef empty__HPP
#define empty__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in empty.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file empty.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
class Far;

#define EMPTY_LEVEL 1
#define EMPTY_FORMAT "%d items, 100%s %n"
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif

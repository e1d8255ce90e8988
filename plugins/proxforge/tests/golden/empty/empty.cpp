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
**************************************************************************/

#include "empty_.hpp"


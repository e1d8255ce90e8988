/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in rvbase.idl
*
**************************************************************************/

#include "rvbase_.hpp"


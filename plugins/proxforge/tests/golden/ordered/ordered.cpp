/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in ordered.idl
*
**************************************************************************/

#include "ordered_.hpp"


/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in collide.idl
*
**************************************************************************/

#include "collide_.hpp"


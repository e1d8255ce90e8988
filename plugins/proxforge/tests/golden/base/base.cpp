/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in base.idl
*
**************************************************************************/

#include "base_.hpp"


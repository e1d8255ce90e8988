/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in solo.idl
*
**************************************************************************/

#include "solo_.hpp"

void _Gadget::reset( )
{
}


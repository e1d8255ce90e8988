/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in kinds.idl
*
**************************************************************************/

#include "kinds_.hpp"

/**************************************
* derived Access methods
**************************************/
void _Sample::_set_derived( INT4 value, omSetProcessing setFunc)
{
   /**************************************
   * Example assignment statement; replace with your own implementation 
   if ((setFunc & SET_IFNOCHANGE) && (changeBits[1] & 0x10))
      return;
   if ( setFunc & SET_VALUE)
       this->derived = value;  
   **************************************/
   //Do additional processing based on setFunc value
   if ( setFunc & SET_SETBIT ) changeBits[1] |= 0x10 ;
   if ( setFunc & SET_CLRBIT ) changeBits[1] &= ~0x10 ;
   if (setFunc & (SET_ALL|SET_NOTIFICATION))
      processNotification("derived");
}

/**************************************
* derived Access methods
**************************************/
INT4 _Sample::_get_derived( )
{
   /**************************************
   * Example assignment statement; replace with your own implementation 
   return derived;
   **************************************/
}


/**************************************************************************
*
*  Cache classes of a model
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in shop.idl
*
**************************************************************************/

#include "shop_.hpp"

/**************************************
* note Access methods
**************************************/
void _Customer::_set_note( char* value, omSetProcessing setFunc)
{
   /**************************************
   * Example assignment statement; replace with your own implementation 
   if ((setFunc & SET_IFNOCHANGE) && (changeBits[0] & 0x40))
      return;
   if ( setFunc & SET_VALUE) { 
      if ( note )  delete note ;
      if (!value) note = NULL;
      else {
          note = new char[ strlen(value)+1 ];
          strcpy( note, value );
      }
   }
   **************************************/
   //Do additional processing based on setFunc value
   if ( setFunc & SET_SETBIT ) changeBits[0] |= 0x40 ;
   if ( setFunc & SET_CLRBIT ) changeBits[0] &= ~0x40 ;
   if (setFunc & (SET_ALL|SET_NOTIFICATION))
      processNotification("note");
}

/**************************************
* note Access methods
**************************************/
char* _Customer::_get_note( )
{
   /**************************************
   * Example assignment statement; replace with your own implementation 
   return note;
   **************************************/
}

void _Customer::place( int count,char * why)
{
}

void _Customer::init( )
{
}

int _Customer::check( )
{
}


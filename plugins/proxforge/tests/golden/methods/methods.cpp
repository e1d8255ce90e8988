/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in methods.idl
*
**************************************************************************/

#include "methods_.hpp"

void _Worker::start( long count,char * name)
{
}

int _Worker::check( int* flag)
{
}

long _Worker::make( )
{
}

void _Worker::send( long code)
{
}

char * _Worker::fetch( )
{
}

DSModelCollection& _Worker::list( )
{
}

void _Worker::setup( )
{
}

void _Worker::teardown( )
{
}

void _Worker::guard( long& total)
{
}

void _Worker::both( )
{
}

void _Worker::secret( )
{
}


// Stand-in for the object database's schema-marking declarations; the
// marking macro itself comes with ostore.hh.
#ifndef OSTORE_STANDIN_MANSCHEM_HH
#define OSTORE_STANDIN_MANSCHEM_HH

#include <ostore/ostore.hh>

#endif

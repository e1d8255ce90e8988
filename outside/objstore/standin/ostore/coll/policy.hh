// Stand-in for the object database's collection policies; generated bodies
// include it after their own headers.
#ifndef OSTORE_STANDIN_COLL_POLICY_HH
#define OSTORE_STANDIN_COLL_POLICY_HH

#include <ostore/coll.hh>

#endif

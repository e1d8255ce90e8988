/*
 * Creates the three view objects, each with the _init function that fills its element list;
 * Company gets none.
 */
#pragma strings(readonly)

#include "dllview.hpp"

#define _extern
#include "viewdata.hpp"

// Initialize all DLLViewLists

void _init_Person (DLLViewType *v);
void _init_V (DLLViewType *v);

// Initialize all DLLViewLists
void init_DLLViewLists(void) {
  Company = new DLLViewType("Company", "", (InitView*)0);
  Person = new DLLViewType("PERSON", "PersonView", &_init_Person);
  V = new DLLViewType("V", "", &_init_V);
}

#pragma strings(readonly)

#include "dllview.hpp"

#define _extern
#include "viewdata.hpp"

// Initialize all DLLViewLists


// Initialize all DLLViewLists
void init_DLLViewLists(void) {
}

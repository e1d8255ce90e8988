/*
 * Golden continuation file holding only B's initializer: one list of class C with element x.
 */
#pragma strings(readonly)

#include "dllview.hpp"

#define _extern extern
#include "viewdata.hpp"

// DLLViewType B
void _init_B (DLLViewType *v) {
  DLLViewElem *E1 = new DLLViewElem ((DLLViewElem*)0, "x", 1);
  DLLViewList *L0 = new DLLViewList("C", E1, 0);
  v->_set_adViewList (L0);
};


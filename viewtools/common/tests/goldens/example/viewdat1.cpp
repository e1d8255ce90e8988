/*
 * Each _init function builds a view's element chain, passing the previous element to every new
 * DLLViewElem, and hands the finished list to the view.
 */
#pragma strings(readonly)

#include "dllview.hpp"

#define _extern extern
#include "viewdata.hpp"

// DLLViewType Company
// DLLViewType Person
void _init_Person (DLLViewType *v) {
  DLLViewElem *E1 = new DLLViewElem ((DLLViewElem*)0, "name", 1);
  E1 = new DLLViewElem (E1, "age", 0, "years");
  E1 = new DLLViewElem (E1, "employer", 1, Company);
  DLLViewElem *E2 = new DLLViewElem ((DLLViewElem*)0, "name", 1);
  // "parent" starts with a null list because L0 needs E2 first; F1 keeps the element so that it
  // can then point at L0, making the nested list refer to itself.
  E2 = new DLLViewElem (E2, "parent", 1, (DLLViewList*)0);
  DLLViewElem *F1 = E2;
  DLLViewList *L0 = new DLLViewList("Person", E2, 0);
  F1->_set_adViewList(L0);
  E1 = new DLLViewElem (E1, "children", 1, L0);
  // L0 is reused for the top-level list, which the view receives.
  L0 = new DLLViewList("Person", E1, 0);
  v->_set_adViewList (L0);
  v->_set_adUserName ("Person details");
  v->_set_adOwningTool ("Modeler");
};

// DLLViewType V
void _init_V (DLLViewType *v) {
  DLLViewElem *E1 = new DLLViewElem ((DLLViewElem*)0, "a", 1);
  DLLViewElem *E2 = new DLLViewElem ((DLLViewElem*)0, "a", 1);
  E2 = new DLLViewElem (E2, "p", 1, (DLLViewList*)0);
  DLLViewElem *F1 = E2;
  DLLViewList *L0 = new DLLViewList("P", E2, 0);
  F1->_set_adViewList(L0);
  E1 = new DLLViewElem (E1, "c", 1, L0);
  L0 = new DLLViewList("P", E1, 0);
  v->_set_adViewList (L0);
};


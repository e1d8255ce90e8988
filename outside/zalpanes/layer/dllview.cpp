// Constructors of the view classes as compiled view tables call them.
#include "dllview.hpp"

#include <algorithm>

#include "view_library.h"

// Nonzero makes DLLViewLibrary::loadFile print a line naming each file before it reads it;
// dynamicViewWarn likewise turns on the warnings for files that cannot be opened and for syntax
// errors.
int dynamicViewTrace = 0;
int dynamicViewWarn = 0;

DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived)
    : previous_(previous), attribName_(attribName), attribViewName_(attribName), derived_(derived) {}

// The constructors that take more arguments delegate to the three-argument one, so attribViewName_
// first holds attribName and is then replaced here by viewName.
DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, const char* viewName)
    : DLLViewElem(previous, attribName, derived) {
  attribViewName_ = viewName;
}

DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewList* list)
    : DLLViewElem(previous, attribName, derived) {
  list_ = list;
}

DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewList* list,
                         const char* viewName)
    : DLLViewElem(previous, attribName, derived, viewName) {
  list_ = list;
}

DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewType* view)
    : DLLViewElem(previous, attribName, derived) {
  view_ = view;
}

DLLViewElem::DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewType* view,
                         const char* viewName)
    : DLLViewElem(previous, attribName, derived, viewName) {
  view_ = view;
}

// Appends this element to the end of the list's elements; with a null list the element joins no
// list.
void DLLViewElem::_set_adRefViewList(DLLViewList* list) {
  if (list) list->elements_.push_back(this);
}

// The constructor receives the last element of a chain linked through previous_, so it walks back
// and then reverses. For the chain "a" then "b", the walk collects b, a and the reverse leaves a,
// b, in the order the elements were built.
DLLViewList::DLLViewList(const char* className, DLLViewElem* last, int linkObject)
    : className_(className), linkObject_(linkObject) {
  for (DLLViewElem* elem = last; elem; elem = elem->previous_) elements_.push_back(elem);
  std::reverse(elements_.begin(), elements_.end());
}

// A view built this way joins the process library's walk at once, while its init function has not
// yet run.
DLLViewType::DLLViewType(const char* name, const char* implName, InitView* init)
    : name_(name), implName_(implName), init_(init) {
  DLLViewLibrary::process().adopt(this);
}

// init_ is cleared before the call, so a getter used from inside init, or any later call, does not
// run it again; init runs at most once per view.
void DLLViewType::initialise() {
  if (InitView* init = init_) {
    init_ = nullptr;
    init(this);
  }
}

// Each getter runs any pending init first, so the fields a compiled table fills in are ready
// before they are read.
const DLLText& DLLViewType::_get_adUserName() {
  initialise();
  return userName_;
}

const DLLText& DLLViewType::_get_adOwningTool() {
  initialise();
  return owningTool_;
}

DLLViewList* DLLViewType::_get_adViewList() {
  initialise();
  return list_;
}

// The static walk works on the process library, whose first walk also loads the files named in
// RV_VIEWS.
DLLViewType* DLLViewType::getFirst() { return DLLViewLibrary::process().first(); }
DLLViewType* DLLViewType::getNext() { return DLLViewLibrary::process().next(); }
int DLLViewType::loadFailures() { return DLLViewLibrary::process().loadFailures(); }

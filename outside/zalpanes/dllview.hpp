// The view classes of the view-list library. Compiled view tables build them
// with the constructors below; the library also loads them from the view
// definition files named in RV_VIEWS. A view's list is built on first use by
// its initialiser.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DLLViewType;
class DLLViewList;
class DLLViewElem;

typedef void InitView(DLLViewType*);

// Set to 1 before the first call for traces and warnings while views load.
extern int dynamicViewTrace;
extern int dynamicViewWarn;

using DLLText = std::optional<std::string>;

class DLLViewElem {
public:
  // The element after `previous` in its list (null for the first one).
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived);
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, const char* viewName);
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewList* list);
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewList* list, const char* viewName);
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewType* view);
  DLLViewElem(DLLViewElem* previous, const char* attribName, int derived, DLLViewType* view, const char* viewName);
  DLLViewElem() = default;

  const DLLText& _get_adAttribName() const { return attribName_; }
  const DLLText& _get_adAttribViewName() const { return attribViewName_; }
  int _get_adAttribDerived() const { return derived_; }
  DLLViewList* _get_adViewList() const { return list_; }
  DLLViewType* _get_adViewType() const { return view_; }

  void _set_adAttribName(std::string_view name) { attribName_ = std::string(name); }
  void _set_adAttribViewName(std::string_view name) { attribViewName_ = std::string(name); }
  void _set_adAttribDerived(int derived) { derived_ = derived; }
  void _set_adViewList(DLLViewList* list) { list_ = list; }
  void _set_adViewType(DLLViewType* view) { view_ = view; }
  void _set_adRefViewList(DLLViewList* list);

private:
  friend class DLLViewList;
  DLLViewElem* previous_ = nullptr;
  DLLText attribName_, attribViewName_;
  int derived_ = 0;
  DLLViewList* list_ = nullptr;
  DLLViewType* view_ = nullptr;
};

class DLLViewList {
public:
  // The list of the class whose elements run from the first to `last`.
  DLLViewList(const char* className, DLLViewElem* last, int linkObject);
  DLLViewList() = default;

  const DLLText& _get_adClassName() const { return className_; }
  int _get_adLinkObject() const { return linkObject_; }
  const std::vector<DLLViewElem*>& _get_adViewElem() const { return elements_; }

  void _set_adClassName(std::string_view name) { className_ = std::string(name); }
  void _set_adLinkObject(int flag) { linkObject_ = flag; }

private:
  friend class DLLViewElem;
  DLLText className_;
  int linkObject_ = 0;
  std::vector<DLLViewElem*> elements_;
};

class DLLViewType {
public:
  // A view of a compiled view table: it joins the library's views at once. A
  // view with a list comes under its name in capitals, with its initialiser.
  DLLViewType(const char* name, const char* implName, InitView* init);
  DLLViewType() = default;

  // The library's views in name order. The first call loads the files named
  // in RV_VIEWS (blank-separated); later calls start the walk again.
  static DLLViewType* getFirst();
  static DLLViewType* getNext();
  // Files that could not be read or parsed while loading.
  static int loadFailures();

  const DLLText& _get_adViewName() const { return name_; }
  const DLLText& _get_adImpName() const { return implName_; }
  // A compiled view's list and the texts its initialiser sets are there from
  // the first of these calls on.
  const DLLText& _get_adUserName();
  const DLLText& _get_adOwningTool();
  DLLViewList* _get_adViewList();

  void _set_adViewName(std::string_view name) { name_ = std::string(name); }
  void _set_adImpName(std::string_view name) { implName_ = std::string(name); }
  void _set_adUserName(std::string_view name) { userName_ = std::string(name); }
  void _set_adOwningTool(std::string_view name) { owningTool_ = std::string(name); }
  void _set_adViewList(DLLViewList* list) { list_ = list; }

private:
  void initialise();

  DLLText name_, implName_, userName_, owningTool_;
  DLLViewList* list_ = nullptr;
  InitView* init_ = nullptr;
};

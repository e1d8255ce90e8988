// The notebook (tab control): pages behind tabs, each page a window (usually
// built from a dialog template) that the notebook owns once it is added.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "window.h"

class QTabWidget;

namespace vantri {

class Notebook : public Window {
public:
  Notebook(int id, Window& parent, Window* owner = nullptr);
  ~Notebook() override;

  // The page must have been made with this notebook as its parent.
  Window& addLastPage(std::unique_ptr<Window> page, std::string_view tabText);
  template <class Page>
  Page& addPage(std::unique_ptr<Page> page, std::string_view tabText) {
    Page& added = *page;
    addLastPage(std::unique_ptr<Window>(page.release()), tabText);
    return added;
  }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  Window& page(int index) const { return *pages_.at(static_cast<size_t>(index)); }
  std::string tabText(int index) const;
  // The size of the tabs, in pixels.
  void setMajorTabSize(Size size);

private:
  QTabWidget* tabs() const;
  std::vector<std::unique_ptr<Window>> pages_;
};

}  // namespace vantri

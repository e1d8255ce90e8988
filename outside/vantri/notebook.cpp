// The notebook on a QTabWidget.
#include "notebook.h"

#include <QTabBar>
#include <QTabWidget>

namespace vantri {

Notebook::Notebook(int id, Window& parent, Window* owner) : Window(parent.ui(), id, &parent, owner) {
  setWidget(new QTabWidget(parent.widget()));
}

Notebook::~Notebook() {
  // Pages go first, while the tab widget that holds their widgets still exists.
  while (!pages_.empty()) pages_.pop_back();
}

QTabWidget* Notebook::tabs() const { return static_cast<QTabWidget*>(widget()); }

Window& Notebook::addLastPage(std::unique_ptr<Window> page, std::string_view tabText) {
  if (tabs() && page->widget()) tabs()->addTab(page->widget(), toQString(tabText));
  pages_.push_back(std::move(page));
  return *pages_.back();
}

std::string Notebook::tabText(int index) const { return tabs() ? fromQString(tabs()->tabText(index)) : std::string(); }

void Notebook::setMajorTabSize(Size size) {
  if (tabs())
    tabs()->tabBar()->setStyleSheet(
        QString("QTabBar::tab { min-width: %1px; height: %2px; }").arg(size.width).arg(size.height));
}

}  // namespace vantri

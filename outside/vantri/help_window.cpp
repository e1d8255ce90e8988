// The help window on a QTextBrowser of its own, over our help library file.
#include "help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include "ui.h"
#include "window.h"

namespace vantri {

namespace {
// Contents links read "panel:2002"; a click takes the number from the URL's path.
constexpr const char* kPanelScheme = "panel";

const char* const kUsingHelpText =
    "Each dialog and each page of a notebook has a Help button: it opens the help panel that "
    "explains that window, and the window stays open while you read.\n"
    "Help Contents lists every panel of the help library; choose a title to read its panel.\n"
    "General Help explains the editor as a whole.\n"
    "The help window stays open beside the editor until you close it.";

QString escaped(const std::string& text) { return toQString(text).toHtmlEscaped(); }
}  // namespace

HelpWindow::HelpWindow(Window& owner) : owner_(owner) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::addLibrary(const std::string& path) {
  // Only the path is kept; resetting the cache makes the next library() call read the new file.
  libraryPath_ = path;
  library_.reset();
  loadError_.clear();
  loaded_ = false;
}

void HelpWindow::setTitle(std::string title) {
  title_ = std::move(title);
  if (browser_) browser_->setWindowTitle(toQString(title_));
}

void HelpWindow::showPanel(int panel) { request({HelpRequestKind::panel, panel}); }
void HelpWindow::showContents() { request({HelpRequestKind::contents, 0}); }
void HelpWindow::showUsingHelp() { request({HelpRequestKind::usingHelp, 0}); }

void HelpWindow::request(HelpRequest request) { owner_.ui().driver().showHelp(*this, request); }

const HelpLibrary* HelpWindow::library() {
  if (!loaded_) {
    // Set before the attempt, so a file that fails to load is not read again on every request; its
    // error text is kept to show instead.
    loaded_ = true;
    try {
      library_ = HelpLibrary::load(libraryPath_);
    } catch (const NlsFileError& error) {
      loadError_ = error.what();
    }
  }
  return library_ ? &*library_ : nullptr;
}

void HelpWindow::display(const HelpRequest& request) {
  const HelpLibrary* help = library();
  switch (request.kind) {
    case HelpRequestKind::panel: {
      // Three outcomes: the panel itself, a page saying the library lacks that number, or the load
      // error when there is no library.
      const HelpPanel* panel = help ? help->panel(request.panel) : nullptr;
      if (panel)
        showPage(panel->title, panel->text, false);
      else if (help)
        showPage("Help panel " + std::to_string(request.panel),
                 "The help library " + help->fileName() + " has no panel " + std::to_string(request.panel) + ".", false);
      else
        showPage("Help is not available", loadError_, false);
      break;
    }
    case HelpRequestKind::contents: {
      std::string list;
      // One "number title" line per panel, with the last line feed dropped; this plain list
      // becomes shownText, while the window shows links.
      if (help)
        for (const HelpPanel& panel : help->panels()) list += std::to_string(panel.number) + " " + panel.title + "\n";
      if (!list.empty()) list.pop_back();
      // The contents flag is set only when there is a library, so a load error is shown as plain
      // text.
      showPage("Contents", help ? list : loadError_, help != nullptr);
      break;
    }
    case HelpRequestKind::usingHelp: showPage("Using help", kUsingHelpText, false); break;
  }
}

void HelpWindow::showPage(const std::string& heading, const std::string& text, bool contents) {
  shownHeading_ = heading;
  shownText_ = text;
  if (!browser_) {
    // Made on first use, with no Qt parent; this object owns it, so it is destroyed with this
    // object.
    browser_ = std::make_unique<QTextBrowser>();
    // The browser does not follow links itself; the handler below shows the clicked panel by
    // calling display directly, not through the driver.
    browser_->setOpenLinks(false);
    browser_->setWindowTitle(toQString(title_));
    browser_->resize(520, 420);
    QObject::connect(browser_.get(), &QTextBrowser::anchorClicked, browser_.get(), [this](const QUrl& url) {
      if (url.scheme() == kPanelScheme) display({HelpRequestKind::panel, url.path().toInt()});
    });
  }
  QString body;
  // Titles and texts are HTML-escaped, so markup characters in the library show as written.
  if (contents && library_) {
    for (const HelpPanel& panel : library_->panels())
      body += QString("<p><a href=\"%1:%2\">%3</a></p>").arg(kPanelScheme).arg(panel.number).arg(escaped(panel.title));
  } else {
    // pre-wrap keeps the text's line feeds and spaces while still wrapping long lines.
    body = "<p style=\"white-space: pre-wrap\">" + escaped(text) + "</p>";
  }
  browser_->setHtml("<h2>" + escaped(heading) + "</h2>" + body);
  browser_->show();
  // show and raise bring an existing window back to the front for each new page.
  browser_->raise();
}

bool HelpWindow::isShown() const { return browser_ && browser_->isVisible(); }

}  // namespace vantri

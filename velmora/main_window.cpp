// The main window: construction from the configuration, the close and the
// scroll handlers, messages, and the editor state operations it owns.
#include "main_window.h"

#include "class_view.h"
#include "command_ids.h"
#include "editor_operations.h"
#include "message_numbers.h"
#include "message_window.h"
#include "nls_path.h"
#include "rv_exception.hpp"
#include "string_ids.h"
#include "ui.h"

namespace velmora {

namespace {
// Builds the main window from its options and the configuration file, and handles its close,
// scroll and message duties. The constructor creates the operations and then the exception
// reporter. It resolves the catalog and help library paths along NLSPATH before reading the
// configuration, so the configuration's messages can already be shown. It then lays out the status
// line, scroll bars, menu bar and class view, and shows the window. The loaded lists,
// currentSubsystem and the class view are cleared together, and the view is dropped before the
// lists on destruction.
constexpr const char* kHelpTitle = "PXNA Velmora Help";
// Items that nothing enables: View/Horizontal, Cut, Copy, Paste, Selected/Delete, Help Index.
constexpr int kDisabledItems[] = {kHorizontalTreeCommand, kCutCommand,          kCopyCommand,
                                  kPasteCommand,          kDeleteSelectedCommand, kHelpIndexCommand};
// Scroll steps in view units: a line moves the view 10, a page 240, and a thumb drag 10 per bar
// position, so a thumb moved 3 positions scrolls 30.
constexpr int kLine = 10;
constexpr int kPage = 240;
}  // namespace

MainWindow::MainWindow(vantri::Ui& ui, int resourceId, MainWindowOptions options)
    : FrameWindow(ui, resourceId), options_(std::move(options)) {
  infoArea_ = std::make_unique<vantri::InfoArea>(*this);
  helpWindow = std::make_unique<vantri::HelpWindow>(*this);
  operations_ = makeEditorOperations(*this);
  // A repository failure that no operation caught is shown as the repository's message.
  ui.setExceptionReporter([this](vantri::Window* owner, std::exception_ptr failure) {
    // A thrown RVException pointer is owned here and deleted through the unique_ptr after its text
    // is shown; any other failure gets an error box with its description.
    try {
      std::rethrow_exception(failure);
    } catch (RVException* thrown) {
      std::unique_ptr<RVException> exception(thrown);
      showMessage(kRepositoryErrorMessage, {exception->text()}, owner);
    } catch (...) {
      vantri::MessageStyle style;
      style.icon = vantri::MessageIcon::error;
      vantri::MessageBox(owner ? *owner : *this).show(vantri::describeException(failure), style);
    }
  });

  std::optional<std::string> nlsPath = options_.environment("NLSPATH");
  // A missing NLSPATH is passed as null; the program folder is the other place searched.
  catalogPath = vantri::searchNlsPath(nlsPath ? nlsPath->c_str() : nullptr, kCatalogName, options_.programFolder);
  helpLibraryPath = vantri::searchNlsPath(nlsPath ? nlsPath->c_str() : nullptr, kHelpLibraryName, options_.programFolder);

  Configuration configuration = readConfiguration(options_.configPath, options_.environment);
  versionString = configuration.versionString;
  componentString = configuration.componentString;
  // The configuration's messages are shown while the window is still hidden, one box each.
  for (int message : configuration.messages) showMessage(message);

  statusText_ = std::make_unique<vantri::StaticText>(kStatusTextId, *this);
  setStatusText();
  addExtension(*statusText_, Side::above, 0, true);

  vantri::Size desktop = ui.desktopSize();
  // The window is 85% of the desktop each way, centred; on 1920x1080 it is 1632x918 at (144, 81).
  vantri::Size size{vantri::percentOf(desktop.width, 85), vantri::percentOf(desktop.height, 85)};
  moveSizeTo(vantri::Rect::at({(desktop.width - size.width) / 2, (desktop.height - size.height) / 2}, size));

  CommandHandler::handleEventsFor(*this);
  ScrollHandler::handleEventsFor(*this);

  helpWindow->addLibrary(helpLibraryPath);
  helpWindow->setTitle(kHelpTitle);
  infoArea_->setDefaultText(ui.resources().stringOr(kInfoAreaDefaultString, ""));

  verticalScrollBar_ = std::make_unique<vantri::ScrollBar>(kVerticalScrollBarId, *this, true);
  horizontalScrollBar_ = std::make_unique<vantri::ScrollBar>(kHorizontalScrollBarId, *this, false);

  menuBar_ = std::make_unique<vantri::MenuBar>(kMainWindowId, *this);
  for (int item : kDisabledItems) menuBar_->disableItem(item);

  classView_ = std::make_unique<ClassView>(kClassViewId, *this, *this);
  setClient(*classView_);

  addExtension(*verticalScrollBar_, Side::right);
  addExtension(*horizontalScrollBar_, Side::below);

  setFocus();
  show();
}

MainWindow::~MainWindow() {
  // The reporter captures this, so it is removed before anything else goes.
  ui().setExceptionReporter(nullptr);
  // The boxes hold handles of the listed classes' objects: they go first.
  classView_.reset();
}

void MainWindow::setOperations(std::unique_ptr<EditorOperations> operations) { operations_ = std::move(operations); }

void MainWindow::showMessage(int number, const std::vector<std::string>& inserts, vantri::Window* owner) {
  showCatalogMessage(owner ? *owner : *this, catalogPath, number, inserts);
}

std::string MainWindow::statusLine() const { return velmora::statusText(versionString, componentString); }

void MainWindow::setStatusText() { statusText_->setText(statusLine()); }

void MainWindow::centreScrollBoxes() {
  // Each box goes to half of high minus low, so a bar from 0 to 400 puts it at 200.
  for (vantri::ScrollBar* bar : {horizontalScrollBar_.get(), verticalScrollBar_.get()})
    bar->moveScrollBoxTo((bar->high() - bar->low()) / 2);
  // The view's offset goes back with the boxes, so that the tree is where a new one starts.
  if (classView_->scrollX() != 0 || classView_->scrollY() != 0)
    classView_->scrollBy(-classView_->scrollX(), -classView_->scrollY());
}

bool MainWindow::onSystemCommand(vantri::CommandEvent& event) {
  if (event.commandId() != vantri::kSystemCommandClose) return false;
  // True keeps the window open after No. On the way to closing, the notebooks close first, then
  // the configuration is written. False lets the close go on even when the write failed.
  if (!endingWithoutQuestion_ && !askYesNo(*this, kExitQuestion)) return true;
  operations_->closeSettingsNotebooks();
  if (!writeConfiguration(options_.configPath, versionString, componentString))
    showMessage(kConfigurationNotWrittenMessage);
  return false;
}

void MainWindow::endWithoutQuestion() {
  // A second stop request on a closed window does nothing; the flag makes the close handler skip
  // the question.
  if (isClosed()) return;
  endingWithoutQuestion_ = true;
  close();
}

bool MainWindow::onScroll(vantri::ScrollEvent& event) {
  // Scrolling is ignored while nothing is loaded. The bars move in opposite senses. On the
  // horizontal bar, lineUp scrolls +10 and a thumb moved 2 positions scrolls -20. On the vertical
  // bar, lineUp scrolls -10 and the thumb's move keeps its sign.
  if (!loadedSubsystems) return false;
  vantri::ScrollBar& bar = event.scrollBar();
  int thumbMove = event.newPosition() - bar.scrollBoxPosition();
  int dx = 0;
  int dy = 0;
  if (&bar == horizontalScrollBar_.get()) {
    switch (event.code()) {
      case vantri::lineUp: dx = kLine; break;
      case vantri::lineDown: dx = -kLine; break;
      case vantri::pageUp: dx = kPage; break;
      case vantri::pageDown: dx = -kPage; break;
      case vantri::thumbPosition:
      case vantri::thumbTrack: dx = -kLine * thumbMove; break;
      default: break;
    }
  } else if (&bar == verticalScrollBar_.get()) {
    switch (event.code()) {
      case vantri::lineUp: dy = -kLine; break;
      case vantri::lineDown: dy = kLine; break;
      case vantri::pageUp: dy = -kPage; break;
      case vantri::pageDown: dy = kPage; break;
      case vantri::thumbPosition:
      case vantri::thumbTrack: dy = kLine * thumbMove; break;
      default: break;
    }
  } else {
    return false;
  }
  // Both bars, the status line and the info area are repainted after every scroll; false is
  // returned in every case.
  classView_->scrollBy(dx, dy);
  horizontalScrollBar_->refresh();
  verticalScrollBar_->refresh();
  statusText_->refresh();
  infoArea_->refresh();
  return false;
}

void MainWindow::clearAllSubsystems() {
  if (!loadedSubsystems) return;
  // Classes are released before subsystems, each list marking its elements deleted; with no
  // subsystem list, loaded classes are left untouched.
  if (loadedClasses) {
    loadedClasses->freeAndMarkDeleted();
    loadedClasses.reset();
  }
  loadedSubsystems->freeAndMarkDeleted();
  loadedSubsystems.reset();
  // It pointed into the list that has gone.
  currentSubsystem = nullptr;
  classView_->clear();
  centreScrollBoxes();
  classView_->refreshNow();
}

void MainWindow::changeVersion(const std::string& newVersionString) {
  // The new version is stored even when nothing is loaded and the clear does nothing.
  versionString = newVersionString;
  clearAllSubsystems();
}

}  // namespace velmora

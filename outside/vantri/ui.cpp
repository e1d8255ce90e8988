// The shared context of the windows, and the report of exceptions at the handler boundary.
#include "ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "message_box.h"
#include "qt_painter.h"

namespace vantri {

// The Qt measurer is created up front and used whenever no other measurer is set.
Ui::Ui(Resources resources, Driver& driver)
    : resources_(std::move(resources)), driver_(&driver), qtMeasurer_(std::make_unique<QtTextMeasurer>()) {}

Ui::~Ui() = default;

void Ui::setTextMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }

const TextMeasurer& Ui::textMeasurer() const { return measurer_ ? *measurer_ : *qtMeasurer_; }

Size Ui::desktopSize() const {
  // A fixed size takes precedence; with no primary screen the size is empty.
  if (desktopSize_) return *desktopSize_;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  QRect geometry = screen->geometry();
  return {geometry.width(), geometry.height()};
}

std::string describeException(std::exception_ptr failure) {
  try {
    // A null failure, or an exception not derived from std::exception, falls through to the
    // general text.
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
  }
  return "An unexpected error stopped the operation.";
}

void Ui::reportException(Window* owner, std::exception_ptr failure) noexcept {
  try {
    if (reporter_) {
      // A custom reporter replaces the message box entirely.
      reporter_(owner, failure);
      return;
    }
    MessageStyle style;
    style.icon = MessageIcon::error;
    MessageBox(owner, *this).show(describeException(failure), style);
  } catch (...) {
    // If showing the error itself throws, the text goes to stderr, since noexcept lets nothing
    // escape.
    std::fputs("vantri: an error could not be shown: ", stderr);
    std::fputs(describeException(std::current_exception()).c_str(), stderr);
    std::fputs("\n", stderr);
  }
}

}  // namespace vantri

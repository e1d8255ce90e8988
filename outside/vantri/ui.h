// The context every window of a program shares: its resources, its driver, the
// measurer of texts, the desktop's size and what becomes of an exception that
// reaches a handler's boundary. One per program (or per test), passed explicitly.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "driver.h"
#include "painter.h"
#include "resources.h"

namespace vantri {

class Ui {
public:
  using ExceptionReporter = std::function<void(Window* owner, std::exception_ptr failure)>;

  Ui(Resources resources, Driver& driver);
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  const Resources& resources() const { return resources_; }
  Driver& driver() const { return *driver_; }

  // Null gives back Qt's measurer.
  void setTextMeasurer(const TextMeasurer* measurer);
  const TextMeasurer& textMeasurer() const;

  // Tests fix the desktop's size; otherwise it is the primary screen's.
  void setDesktopSize(std::optional<Size> size) { desktopSize_ = size; }
  Size desktopSize() const;

  // The default reporter shows the exception's text in a message box owned by the window.
  void setExceptionReporter(ExceptionReporter reporter) { reporter_ = std::move(reporter); }
  void reportException(Window* owner, std::exception_ptr failure) noexcept;

private:
  Resources resources_;
  Driver* driver_;
  std::unique_ptr<TextMeasurer> qtMeasurer_;
  const TextMeasurer* measurer_ = nullptr;
  std::optional<Size> desktopSize_;
  ExceptionReporter reporter_;
};

// The text that an exception carries: what() of a std::exception, else a general text.
std::string describeException(std::exception_ptr failure);

}  // namespace vantri

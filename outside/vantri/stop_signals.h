// SIGINT and SIGTERM as events of the application's loop, so that a program
// asked to stop (Ctrl+C, kill) can end as its user would end it.
#pragma once
#include <functional>
#include <memory>

namespace vantri {

// While it lives, SIGINT and SIGTERM no longer end the process: the signal
// handler only writes the signal's number into a pipe, and the loop, on
// reading it, calls the stop function and then ends every running loop
// (a dialog's as well as the application's). A signal that comes before the
// stop function is set is remembered: setting it then calls it at once.
// Needs the Application; one at a time.
class StopSignals {
public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  void setStopFunction(std::function<void()> stop);
  bool stopRequested() const { return stopRequested_; }

private:
  void signalArrived();

  struct Pipe;
  std::unique_ptr<Pipe> pipe_;
  std::function<void()> stop_;
  bool stopRequested_ = false;
};

}  // namespace vantri

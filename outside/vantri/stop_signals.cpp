// The self-pipe between the stop signals and the application's loop.
#include "stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vantri {

namespace {

// The signals that are handled, in the same order as the previous actions saved in Pipe.
constexpr int kStopSignals[] = {SIGINT, SIGTERM};

// The one thing a signal handler may reach: the pipe's writing end.
volatile std::sig_atomic_t writeEnd = -1;

// Does only a write, which is async-signal-safe, and restores errno so the interrupted code sees
// its own value.
extern "C" void writeSignalToPipe(int signalNumber) {
  int savedErrno = errno;
  unsigned char byte = static_cast<unsigned char>(signalNumber);
  // A full pipe already holds a stop; nothing more to say.
  [[maybe_unused]] ssize_t written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

struct StopSignals::Pipe {
  int fds[2] = {-1, -1};
  struct sigaction previous[std::size(kStopSignals)] = {};
  std::unique_ptr<QSocketNotifier> notifier;
};

StopSignals::StopSignals() : pipe_(std::make_unique<Pipe>()) {
  // If the pipe cannot be made, nothing is installed and the signals keep their previous actions;
  // the destructor then sees fds[0] below 0 and does nothing.
  if (::pipe2(pipe_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  writeEnd = pipe_->fds[1];
  pipe_->notifier = std::make_unique<QSocketNotifier>(pipe_->fds[0], QSocketNotifier::Read);
  QObject::connect(pipe_->notifier.get(), &QSocketNotifier::activated, [this] { signalArrived(); });
  struct sigaction action = {};
  action.sa_handler = writeSignalToPipe;
  sigemptyset(&action.sa_mask);
  // SA_RESTART makes system calls interrupted by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &action, &pipe_->previous[i]);
}

StopSignals::~StopSignals() {
  if (pipe_->fds[0] < 0) return;
  // The previous actions are put back before the pipe is closed, so no handler writes to a closed
  // descriptor.
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &pipe_->previous[i], nullptr);
  writeEnd = -1;
  pipe_->notifier.reset();
  ::close(pipe_->fds[0]);
  ::close(pipe_->fds[1]);
}

void StopSignals::setStopFunction(std::function<void()> stop) {
  stop_ = std::move(stop);
  if (stopRequested_ && stop_) stop_();
}

void StopSignals::signalArrived() {
  unsigned char bytes[64];
  // The read end is non-blocking, so the loop drains every waiting byte and stops when read has
  // nothing left; several quick signals cost one call.
  while (::read(pipe_->fds[0], bytes, sizeof bytes) > 0) {
  }
  bool first = !stopRequested_;
  stopRequested_ = true;
  // The stop function runs for the first signal only, but every signal still ends the loop.
  if (first && stop_) stop_();
  QCoreApplication::exit(0);
}

}  // namespace vantri

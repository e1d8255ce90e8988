// See file_size_signal.h.
#include "file_size_signal.h"

#include <csignal>

// Writes past the limit then fail with EFBIG instead of killing.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

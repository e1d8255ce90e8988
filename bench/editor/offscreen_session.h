// What the editor benchmarks need to start Qt quietly offscreen: the
// offscreen platform unless another is asked for, a private runtime folder
// when the session has none (removed at the end), and no line for the one
// thing the offscreen platform cannot do, pass window size limits on to a
// window system it does not have; every other Qt message is printed as Qt
// prints it.
#pragma once
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "runtime_folder.h"

class OffscreenSession {
public:
  OffscreenSession() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    previous_ = qInstallMessageHandler(&OffscreenSession::handle);
  }
  ~OffscreenSession() { qInstallMessageHandler(previous_); }
  OffscreenSession(const OffscreenSession&) = delete;
  OffscreenSession& operator=(const OffscreenSession&) = delete;

private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QStringLiteral("This plugin does not support propagateSizeHints()")) return;
    if (previous_) previous_(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }

  inline static QtMessageHandler previous_ = nullptr;
  PrivateRuntimeFolder runtimeFolder_;
};

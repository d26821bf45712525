#pragma once

#include <QString>

#include <qcorotask.h>

namespace tessaron {

// A write for QML: empty once it is done, else the failure's user sentence
// (and, with a log line, a warning of what failed).
QCoro::Task<QString> errorSentenceOf(QCoro::Task<> task, QString logLine = {});

} // namespace tessaron

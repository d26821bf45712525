#pragma once

#include <QDateTime>

namespace tessaron::test {

// A Nepal wall-clock time (UTC+5:45) as the UTC instant the server stamps.
inline QDateTime nepal(QDate day, QTime time)
{
    return QDateTime(day, time, Qt::OffsetFromUTC, 20700).toUTC();
}

} // namespace tessaron::test

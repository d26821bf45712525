#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace tessaron {

class Clock;

// The host's own plain-text log, "tessaron_native.log" in the product's
// "Logs" folder, so that a start that fails before the application module
// runs still leaves a trace. Every call opens, appends one line and closes;
// nothing is cached, and failures are silent.

inline constexpr auto NativeLogFileName = "tessaron_native.log";

// Appends "[" time stamp "] " message CR LF. The message is written byte for byte.
void AppendNativeLog(QByteArrayView message);

// The log folder (base + "/Tessaron/Logs"), after creating the product and log
// folders (owner-only off Windows). The base is "APPDATA" when set and not
// empty (never created); else, on Windows, the temporary folder without one
// trailing separator when that path has at most 259 characters, and elsewhere
// the user's data folder (~/.local/share); else ".".
QString NativeLogDirectory();

// The local time as year-MM-ddTHH:mm:ss.zzz, the year as a plain number.
QString NativeLogTimestamp();
QString FormatNativeLogTimestamp(const QDateTime &localTime);

// The clock behind the time stamps (the system clock unless set; tests).
void SetNativeLogClock(const Clock *clock);

} // namespace tessaron

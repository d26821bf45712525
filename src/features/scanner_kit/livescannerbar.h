#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The pill values of the live rails.
inline const QString liveModeValue = QStringLiteral("__live__");
inline const QString settledModeValue = QStringLiteral("settled");

// The freshness text of a live scanner's result line, in Nepal time: live
// data by its fetch time ("Live · Mar 5, 2:45 PM", "Last session · ..."
// after the close), settled data by its session's date ("Mar 5, 2025").
// None when the time it needs is missing.
std::optional<QString> liveFreshnessLabel(
    const std::optional<QDate> &marketDate, const QDateTime &fetchedAt, bool isLive, bool marketOpen);

// "1 stock", "0 stocks", "12 signals".
QString liveCountNoun(int count, const QString &noun);

// The selected pill of the timeframe rail: live, or the timeframe when the
// rail offers it, else live.
QString liveTimeframeSelected(bool isLive, const QString &timeframe, const QStringList &timeframes);

} // namespace tessaron

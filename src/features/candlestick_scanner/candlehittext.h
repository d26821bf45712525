#pragma once

#include "features/candlestick_scanner/candlestickmodels.h"

#include <QByteArrayView>

#include <optional>

namespace tessaron::candlestick {

// The readings of a reply straight from its text, equal to those of its
// parsed document. None when the text is no JSON the fast reading takes (it
// is left to the parsed reading, which reads or fails it as it always has).
std::optional<QList<CandlestickPatternHit>> extractHitsFromText(QByteArrayView utf8,
    const std::optional<QString> &fallbackPatternKey = {}, std::optional<CandlestickBias> fallbackBias = {});
std::optional<CandlestickTodayResponse> readTodayFromText(QByteArrayView utf8);

} // namespace tessaron::candlestick

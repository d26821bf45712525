#pragma once

#include "features/market_scanner/marketscannermodels.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Records of the level scans written as JSON, for the tests of this folder.
namespace tessaron::test {

inline QJsonObject scanJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

inline MarketScannerDiscovery scanDiscovery(const char *json)
{
    return MarketScannerDiscovery::fromJson(scanJson(json));
}

inline MarketScannerResponse scanResponse(const char *json)
{
    return MarketScannerResponse::fromJson(scanJson(json));
}

inline MarketScannerRow scanRow(const char *json)
{
    return MarketScannerRow(scanJson(json));
}

} // namespace tessaron::test

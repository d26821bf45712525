#pragma once

#include "features/scanner_kit/serverscan.h"
#include "market/models/mapview.h"

#include <QString>
#include <QStringList>

namespace tessaron {

// The parallel channel scan: "/api/channel/list" and "/scan", its sentences.
ScanEndpoint channelEndpoint();
// "lowerChannel", "middleChannel", "upperChannel": the rail's order.
QStringList channelBands();

// The readers of one channel row: missing texts read "", missing numbers 0.
class ChannelRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(QString band READ band CONSTANT)
    Q_PROPERTY(double fit READ fit CONSTANT)
    Q_PROPERTY(double positionPct READ positionPct CONSTANT)
    Q_PROPERTY(QString channelType READ channelType CONSTANT)
    Q_PROPERTY(double slopePerBar READ slopePerBar CONSTANT)
    Q_PROPERTY(qint64 touches READ touches CONSTANT)
    Q_PROPERTY(double upper READ upper CONSTANT)
    Q_PROPERTY(double middle READ middle CONSTANT)
    Q_PROPERTY(double lower READ lower CONSTANT)
    Q_PROPERTY(QString fromDate READ fromDate CONSTANT)
    Q_PROPERTY(QString toDate READ toDate CONSTANT)
    Q_PROPERTY(bool isAscending READ isAscending CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    QString band() const { return text(QStringLiteral("band")); }
    double fit() const { return numberOr(QStringLiteral("fit"), 0); }
    double positionPct() const { return numberOr(QStringLiteral("positionPct"), 0); }
    QString channelType() const { return text(QStringLiteral("channelType")); }
    double slopePerBar() const { return numberOr(QStringLiteral("slopePerBar"), 0); }
    qint64 touches() const { return wholeOr(QStringLiteral("touches"), 0); }
    double upper() const { return numberOr(QStringLiteral("upper"), 0); }
    double middle() const { return numberOr(QStringLiteral("middle"), 0); }
    double lower() const { return numberOr(QStringLiteral("lower"), 0); }
    QString fromDate() const { return text(QStringLiteral("fromDate")); }
    QString toDate() const { return text(QStringLiteral("toDate")); }
    // The channel's type when it names one, else its trend (0 and up rises;
    // a trend that is no number falls; none at all rises).
    bool isAscending() const;
};

// The query of one channel scan. The offset is always 0.
struct ChannelQuery {
    ScanFilters filters;
    double minFit = 0.5;
    qint64 minSwingPct = 8;
    qint64 lookbackDays = 365;
    bool operator==(const ChannelQuery &) const = default;

    // Before any discovery: sort "position", "asc", 50 rows.
    static ChannelQuery builtIn();
    // The discovery's defaults over the built-in values; no sector, no day.
    static ChannelQuery fromDiscovery(const ScanDiscovery &discovery);
    ScanFilters::Parameters toQueryParameters() const;
};

} // namespace tessaron

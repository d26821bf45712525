#pragma once

#include "market/models/rankingchoices.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

namespace tessaron {

// One row of a server-computed ranking.
struct RankingEntry {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double percentChange MEMBER percentChange)
    Q_PROPERTY(qint64 volume MEMBER volume)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(qint64 transactions MEMBER transactions)

public:
    QString symbol;
    QString companyName;
    double ltp = 0;
    double change = 0;
    double percentChange = 0;
    qint64 volume = 0;
    double turnover = 0;
    qint64 transactions = 0;

    // "symbol" is required; a value of the wrong kind throws JsonReadError.
    static RankingEntry fromJson(const QJsonObject &json);
    // All eight keys.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("RankingEntry"); }

    bool operator==(const RankingEntry &) const = default;
};

size_t qHash(const RankingEntry &entry, size_t seed = 0);

// Gainers keep rows that rose, losers rows that fell (0 or NaN leave both);
// other rankings stay as they are. Order is kept.
QList<RankingEntry> keepMatchingDirection(RankingType type, const QList<RankingEntry> &entries);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::RankingEntry)

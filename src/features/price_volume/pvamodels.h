#pragma once

#include "market/models/pvarow.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

struct PvaSector {
    QString slug;
    QString displayName; // the slug when the document names none
    bool operator==(const PvaSector &) const = default;
};

// The discovery document: the reply as received and what the tool reads of it.
struct PvaDiscovery {
    QJsonObject raw;
    QList<PvaSector> sectors;
    QJsonObject defaults;
    QStringList sortKeys;

    static PvaDiscovery fromJson(const QJsonObject &json);
};

// The filter of one scan. period, minChangePct, lookbackDays and limit only
// ever come from the discovery's defaults.
struct PvaQuery {
    std::optional<QString> sector;
    qint64 period = 20;
    double volMultiplier = 1.5;
    double minChangePct = 1.0;
    qint64 lookbackDays = 60;
    QString sort = QStringLiteral("volumeRatio");
    QString direction = QStringLiteral("desc");
    qint64 limit = 50;
    bool isLive = true;
    std::optional<QString> bucket; // a live scan's bucket
    bool operator==(const PvaQuery &) const = default;

    static PvaQuery fromDiscovery(const PvaDiscovery &discovery);
    // In the server's order. The live scan takes the direction as a leading
    // "-" on the sort and never gets lookbackDays; the settled scan never a bucket.
    QList<QPair<QString, QString>> toQueryParameters() const;
};

// One scan's reply: the counts of every bucket and the rows it carries.
struct PvaResponse {
    QMap<QString, qint64> counts;
    QHash<QString, QList<PvaRow>> lists;
    bool live = false;
    std::optional<QDateTime> asOfDate;
    std::optional<QDateTime> fetchedAt;
    std::optional<double> sessionPace;

    static PvaResponse fromJson(const QJsonObject &json);
    // The same from the reply's text in one pass: the live refresh decodes a
    // few hundred rows a minute. None when the text is not a JSON object in
    // UTF-8 or its list is too long; such a reply is read with fromJson.
    static std::optional<PvaResponse> read(QByteArrayView utf8);

    qint64 countFor(const QString &bucket) const { return counts.value(bucket, 0); }
    QList<PvaRow> listFor(const QString &bucket) const { return lists.value(bucket); }
};

// The tool's machine codes and their sentences.
const QHash<QString, QString> &pvaCodes();

} // namespace tessaron

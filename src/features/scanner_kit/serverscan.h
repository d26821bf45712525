#pragma once

#include "core/errors/appexception.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;
struct RestRequest;
struct RestResponse;

// One server-side scan of a tool: GET base + "/list" gives its discovery
// document, base + "/scan" one answer. The title words its sentences ("Level
// Breakouts could not load right now (503)."), the log name its log lines.
struct ScanEndpoint {
    QString title;
    QString base;
    QString logName;
    // The tool's machine codes and the sentences users read for them.
    QHash<QString, QString> codes;
};

// Every failure of a scan request: the sentence users read.
class ScanException : public AppException {
public:
    explicit ScanException(
        QString message, AppExceptionKind kind = AppExceptionKind::unknown, std::optional<int> status = std::nullopt)
        : AppException(kind, std::move(message), status)
    {
    }
};

// A sector of a discovery document: the slug sent, the name shown.
struct ScanSector {
    QString slug;
    QString displayName; // the slug when the document has no name
    bool operator==(const ScanSector &) const = default;

    // Object entries with a slug; others are skipped.
    static QList<ScanSector> listOf(const QJsonValue &list);
};

// The discovery document as received, with its sectors.
struct ScanDiscovery {
    QJsonObject json;
    QList<ScanSector> sectors;

    static ScanDiscovery fromJson(const QJsonObject &json);
    // "defaults", an empty object when it is none.
    QJsonObject defaults() const;
    // The texts of a list ("sortKeys", "proximityKinds"), trimmed, empty ones dropped.
    QStringList texts(const QString &key) const;
    QStringList sortKeys() const { return texts(QStringLiteral("sortKeys")); }
};

// One scan answer: counts and rows per class ("breakout", "strongUptrend",
// "lowerChannel" ...), the trading day it describes and the one asked for.
struct ScanAnswer {
    QJsonObject json;
    QMap<QString, qint64> counts;
    QHash<QString, QList<QJsonObject>> lists;
    std::optional<QDate> date;
    std::optional<QDate> requestedDate;
    std::optional<QDateTime> generatedAt; // local time

    static ScanAnswer fromJson(const QJsonObject &json);
    qint64 countFor(const QString &key) const { return counts.value(key, 0); }
    qint64 totalCount() const;
    // The server answered for another day than the one asked for (a holiday).
    bool didFallBack() const { return date && requestedDate && *date != *requestedDate; }
    // The rows of a class as the tool's view of a row object.
    template <typename Row> QList<Row> listFor(const QString &key) const
    {
        QList<Row> rows;
        const auto found = lists.constFind(key);
        if (found == lists.constEnd())
            return rows;
        rows.reserve(found->size());
        for (const QJsonObject &object : *found)
            rows.append(Row(object));
        return rows;
    }
};

// The query fields every scan shares. The offset is always 0.
struct ScanFilters {
    std::optional<QString> sector;
    std::optional<QDate> date;
    QString sort;
    QString direction = QStringLiteral("desc");
    qint64 limit = 50;
    bool operator==(const ScanFilters &) const = default;

    // From a discovery's defaults: "sort" and "direction" when they are
    // non-empty texts and "limit" when it reads as a whole number, else the
    // fallback's; never a sector or a day.
    static ScanFilters fromDefaults(const QJsonObject &defaults, const ScanFilters &fallback);

    using Parameters = QList<QPair<QString, QString>>;
    void appendSector(Parameters &parameters) const;
    void appendDate(Parameters &parameters) const; // "yyyy-MM-dd"
    void appendOrder(Parameters &parameters) const; // sort, direction, limit, offset
};

// A whole number of a defaults object, the fallback when it does not read as one.
qint64 scanDefaultWhole(const QJsonObject &defaults, const QString &key, qint64 fallback);
double scanDefaultNumber(const QJsonObject &defaults, const QString &key, double fallback);
// A real's query text: its shortest form, whole values with ".0" (5.0, 0.01).
QString scanParameterReal(double value);

// A tool's row as QML hands it over: the gadget of the rows model, a desk
// table's row of roles (its row object is the "map" role) or a plain object.
template <typename Row> Row scanRowOf(const QVariant &row)
{
    if (row.canConvert<Row>())
        return row.value<Row>();
    if (row.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap fields = row.toMap();
        const QVariant map = fields.value(QStringLiteral("map"));
        return Row(map.isValid() ? map.toJsonObject() : QJsonObject::fromVariantMap(fields));
    }
    return Row(row.toJsonObject());
}

// The sentence of a failed reply's body: its "message" (its "error" only when
// "message" is missing or null), or the body itself when it is a text, through
// the tool's codes; none when neither is a text.
std::optional<QString> scanMessageFromBody(const QJsonValue &body, const QHash<QString, QString> &codes);

// The error text a notifier stores: a ScanException's sentence, any other
// error's text form without a leading "Exception: ".
QString scanErrorText(const std::exception_ptr &error);

// The requests of the server scans, over the application's REST client.
// Failures throw ScanException with the sentence to show.
class ScanRequests {
public:
    explicit ScanRequests(RestClient &client) : m_client(&client) { }

    // base + "/list"; a body that is no object: title + " is not available yet.".
    QCoro::Task<ScanDiscovery> discovery(ScanEndpoint endpoint);
    // base + "/scan"; a body that is no object: title + " returned no results.".
    QCoro::Task<ScanAnswer> scan(ScanEndpoint endpoint, ScanFilters::Parameters parameters);
    // The decoded body of a 200 reply; any other status or a transport failure throws.
    QCoro::Task<QJsonValue> get(ScanEndpoint endpoint, QString path, ScanFilters::Parameters parameters);
    // The same for a request of the tool's own (one that reads its body in
    // one pass, whose data then stays null): the accepted reply.
    QCoro::Task<RestResponse> send(ScanEndpoint endpoint, RestRequest request);

private:
    RestClient *m_client;
};

} // namespace tessaron

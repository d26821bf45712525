#pragma once

#include "core/errors/appexception.h"
#include "features/smc/smcconcept.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtCore/qobjectdefs.h>

#include <optional>

namespace tessaron {

// A smart-money request failed; the message is the sentence users read, as
// its text form is.
class SmcException : public AppException {
public:
    explicit SmcException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

struct SmcSector {
    QString slug;
    QString displayName; // the slug when the reply names none

    static SmcSector fromJson(const QJsonObject &json);
    bool operator==(const SmcSector &) const = default;
};

// A concept's "/list" document.
class SmcDiscovery {
public:
    QJsonObject raw;
    QList<SmcSector> sectors; // slugged ones, in reply order

    static SmcDiscovery fromJson(const QJsonObject &json);
    // "sort", "direction", "lookbackDays", "limit".
    QJsonObject defaults() const;
    // The trend biases the structure tab offers, blank ones dropped.
    QStringList biases() const;

    bool operator==(const SmcDiscovery &) const = default;
};

// One matched stock: its reply object as it came, its concept and its signal
// class (bucket key), which the reply's shape decides. QML reads a role per
// property; `json` is the whole reply object.
struct SmcRow {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString companyName READ companyName)
    Q_PROPERTY(QString sector READ sector)
    // The company name, else the sector.
    Q_PROPERTY(QString subtitle READ subtitle)
    Q_PROPERTY(double ltp READ ltp)
    Q_PROPERTY(double changePct READ changePct)
    Q_PROPERTY(QString bucket MEMBER bucket)
    Q_PROPERTY(QString bucketLabel READ bucketLabel)
    // "gain", "loss" or "brand".
    Q_PROPERTY(QString bucketTone READ bucketTone)
    Q_PROPERTY(QString bucketIcon READ bucketIcon)
    Q_PROPERTY(QString concept READ conceptName)
    Q_PROPERTY(QJsonObject json MEMBER raw)
public:
    SmcConcept kind = SmcConcept::structure;
    QJsonObject raw;
    QString bucket;

    QString symbol() const;
    QString companyName() const;
    QString sector() const;
    QString subtitle() const;
    // "ltp", else "price" when "ltp" is missing or null, else 0.
    double ltp() const;
    double changePct() const;
    QString bucketLabel() const;
    QString bucketTone() const;
    QString bucketIcon() const;
    QString conceptName() const { return smcConceptName(kind); }

    bool operator==(const SmcRow &) const = default;
};

// One scan's answer.
struct SmcResponse {
    QList<QPair<QString, qint64>> counts; // by bucket key, in reply order
    QList<SmcRow> rows;

    // `reply` is the text `json` was read from: the counts' and the lists'
    // order comes from it, as the object keeps its keys sorted.
    static SmcResponse fromJson(SmcConcept kind, const QJsonObject &json, QByteArrayView reply);
    // The row's bucket in the results shape (every concept but structure).
    static QString inferBucket(SmcConcept kind, const QJsonObject &row);
    // The nearer of two maps' "distancePct" names the key (a tie goes to the
    // first); with neither, the first item of the list names it.
    static QString nearestKind(const QJsonObject &row, const QString &firstField, const QString &secondField,
        const QString &firstKey, const QString &secondKey, const QString &listField);

    std::optional<qint64> count(const QString &bucket) const;
    bool operator==(const SmcResponse &) const = default;
};

// A row from QML: an SmcRow value, or a map of its roles ("concept", "json", "bucket").
SmcRow smcRowFromVariant(const QVariant &value);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SmcRow)

#pragma once

#include "market/models/accdistentry.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One load of an accumulation or distribution list, with every row loaded so
// far. A failed load carries its user sentence in `error`.
struct AccDistResponse {
    Q_GADGET
    Q_PROPERTY(bool success MEMBER success)
    Q_PROPERTY(QString timeframe MEMBER timeframe)
    Q_PROPERTY(QVariantList entries READ entriesList)
    Q_PROPERTY(QString error READ errorText)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 currentPage MEMBER currentPage)
    Q_PROPERTY(QString dateRange READ dateRangeText)

public:
    bool success = false;
    QString timeframe; // the period's key
    QList<AccDistEntry> entries;
    std::optional<QString> error;
    std::optional<QDateTime> updatedAt; // never filled here
    bool hasMore = false;
    // Cursor of the next page: its number as text (REST) or the last document's id.
    std::optional<QString> lastDocId;
    qint64 totalCount = 0;
    qint64 currentPage = 1;
    std::optional<QString> dateRange;

    static AccDistResponse failure(const QString &timeframeKey, const QString &error);
    static AccDistResponse empty(const QString &timeframeKey);

    QList<AccDistEntry> accumulators() const;
    QList<AccDistEntry> distributors() const;

    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("AccDistResponse"); }

    QVariantList entriesList() const;
    QString errorText() const { return error.value_or(QString()); }
    QString dateRangeText() const { return dateRange.value_or(QString()); }

    bool operator==(const AccDistResponse &) const = default;
};

size_t qHash(const AccDistResponse &response, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AccDistResponse)

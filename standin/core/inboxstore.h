#pragma once

#include "standin/core/inboxsink.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

// Each user's inbox: a seeded set (one notification of every kind the
// application knows, and one it does not, spread over the last days) and
// what the stand-in's services left since, kept in an owner-only JSON file of
// its own per user, so a damaged file costs only that user's additions.
class InboxStore {
public:
    InboxStore(QString folder, const Clock &clock);

    struct Page {
        QJsonArray items; // newest first
        std::optional<QString> nextCursor;
    };
    // Up to limit notifications after the cursor (none: from the newest). The
    // cursor names the last one shown, so a notification arriving between
    // two pages never shifts the second one. Throws ApiError 400 for a
    // cursor it never gave.
    Page page(const QString &uid, int limit, const std::optional<QString> &cursor) const;

    // Adds a notification to the user's inbox: "id" (unique), "createdAt"
    // (now), "userId", "topic", "readAt" and "data" are filled in when absent.
    // Returns the stored form; false-y (empty) when it could not be kept.
    QJsonObject append(const QString &uid, QJsonObject notification);
    InboxSink sink();
    // The symbols the seeded notifications name (the market's listed ones;
    // placeholders until given). Call before the first read.
    void setListedSymbols(const QStringList &symbols);

    QString fileOf(const QString &uid) const;

    // The titles of a Nepal day's news, newest first. Once given, the seeded
    // digest gives way to three: two today and one yesterday, whose numbered
    // headlines are that day's titles, whole or cut short, and one headline
    // that names no item.
    using NewsTitles = std::function<QStringList(const QDate &nepalDay)>;
    void setNewsTitles(NewsTitles titles) { m_newsTitles = std::move(titles); }

private:
    QJsonArray all(const QString &uid) const;
    QJsonArray added(const QString &uid) const;

    QString m_folder;
    const Clock &m_clock;
    QDateTime m_anchor; // the seeded times count back from here, fixed for the run
    QStringList m_symbols;
    NewsTitles m_newsTitles;
};

} // namespace tessaron::standin

#pragma once

#include "features/trading_journal/journalrecord.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// One watched price of a journal, as the server takes it.
struct JournalAlertLevel {
    QString key; // "entry-" + key or "entry" + position, "target-..."/"target" + position, "stoploss"
    QString label; // "Entry 2", "Target 1", "Stop loss"
    Decimal price;
    QString direction; // "above" or "below"

    QJsonObject toJson() const;
    friend bool operator==(const JournalAlertLevel &, const JournalAlertLevel &) = default;
};

// A journal's price alerts on the REST API: "/api/alerts/journal/" + the
// journal's id as one path segment. PUT carries the whole set, so the
// server's set is that of the last accepted PUT; DELETE clears it. Network
// and server failures answer false, never throw. Virtual so that tests hold
// the replies.
class JournalAlertRepository {
public:
    using KeyMaker = std::function<QString()>;

    explicit JournalAlertRepository(RestClient &client) : m_client(&client) { }
    virtual ~JournalAlertRepository() = default;

    // Active with at least one alert switched on.
    static bool shouldWatch(const TradingJournalModel &journal);
    // The side an entry is reached from: "above" when the live price is
    // known and below the entry, else "below".
    static QString entryDirection(Decimal entryPrice, Decimal livePrice);
    // Entries, then targets, then the stop loss; positions count every item.
    static QList<JournalAlertLevel> levelsFor(const TradingJournalModel &journal, Decimal livePrice);
    // Alerted entries and targets get a key when they have none, alerted
    // entries a direction when they have none; nothing set is ever changed.
    static TradingJournalModel withStableAlertIds(
        const TradingJournalModel &journal, const KeyMaker &newKey, Decimal livePrice);
    // The PUT body.
    static QJsonObject alertDocument(const TradingJournalModel &journal, Decimal livePrice);
    static QString pathFor(const QString &journalId);

    // True when the server holds the journal's current alert state.
    virtual QCoro::Task<bool> sync(TradingJournalModel journal, Decimal livePrice);
    // True when the server holds no alerts for the journal (404 included).
    virtual QCoro::Task<bool> remove(QString journalId);

protected:
    JournalAlertRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

} // namespace tessaron

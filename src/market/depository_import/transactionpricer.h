#pragma once

#include "market/depository_import/importstaging.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// Stages the depository's history rows with a price each: 100 for IPO and
// rights shares, 0 for bonus shares, and for market trades the close of the
// trade day or of the nearest earlier day within a week. Closes are fetched
// one symbol after another; a symbol whose closes cannot be read leaves its
// market rows without a price, marked as unread rather than as a week
// without a close. Nothing outlives one call.
class TransactionPricer {
public:
    // (symbols done, symbols), once per symbol after its closes arrive.
    using Progress = std::function<void(int done, int count)>;
    // Day key ("2024-03-05") -> close.
    using Closes = QHash<QString, Decimal>;

    explicit TransactionPricer(RestClient &rest) : m_rest(&rest) { }
    virtual ~TransactionPricer() = default;

    // The economic rows, earliest first, each marked already imported when
    // its fingerprint is among the stored keys. Never fails for a price.
    QCoro::Task<QList<StagedTransaction>> priceAll(
        QList<MeroShareTransactionRow> rows, QSet<QString> storedKeys, Progress progress = {});

    // The close of the row's Nepal day, else of the 7 days before it, the
    // first above 0; none without one.
    static std::optional<Decimal> closeOn(const Closes *closes, const QDateTime &date);
    // The description before " - ", each word capitalised, short all-capital
    // words kept: "ABC BANK LIMITED - ORDINARY SHARES" gives "ABC Bank Limited".
    static QString cleanName(const QString &description, const QString &symbol);

protected:
    TransactionPricer() = default; // a test's fake
    // Virtual so that tests hand out closes; throws when they cannot be read.
    virtual QCoro::Task<Closes> fetchCloses(QString symbol);

private:
    RestClient *m_rest = nullptr;
};

} // namespace tessaron

#pragma once

#include "core/state/gadgetlist.h"
#include "features/broker_intel/brokerintelmodels.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

namespace brokerintel {

// Largest matched units first; equal units keep the server's order.
QList<MatchingPair> pairsByUnits(QList<MatchingPair> pairs);

// The headline figures over every loaded pair, searched or not.
struct MatchingSummary {
    int stocks = 0; // distinct symbols
    qint64 units = 0;
    double value = 0;
    // The largest value; of equal ones the first in the list.
    std::optional<MatchingPair> biggest;
};
MatchingSummary matchingSummary(const QList<MatchingPair> &sorted);

// One line of the inspector's lists of other pairs.
struct OtherPair {
    MatchingPair pair;
    QString title;
    QString caption;
    bool bought = true; // the selected buyer bought in this pair
};
// The first `limit` other pairs (by key) of the same stock.
QList<OtherPair> otherPairsOfStock(const QList<MatchingPair> &sorted, const MatchingPair &of, int limit = 5);
// The first `limit` other pairs in which the selected pair's buyer bought or sold.
QList<OtherPair> otherPairsOfBuyer(const QList<MatchingPair> &sorted, const MatchingPair &of, int limit = 5);
// The latest date among the pairs that have one.
std::optional<QDateTime> latestDate(const QList<MatchingPair> &pairs);

} // namespace brokerintel

// QML face of the matched pairs as the desk view shows them: sorted by units,
// their summary and the inspector's lists of other pairs.
//   SmMatchingPairs { id: pairs; source: notifier.rows }
//   pairs.rows (sorted), pairs.summary, pairs.latestDate, pairs.sameStock(key), pairs.sameBuyer(key)
class SmMatchingPairs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    // {stocks, units, value, biggestValue (or null), biggestCaption}
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    // A date-time, or null when no pair has a date.
    Q_PROPERTY(QVariant latestDate READ latestDateValue NOTIFY changed)
public:
    explicit SmMatchingPairs(QObject *parent = nullptr);

    GadgetListModel *source() const { return m_source; }
    void setSource(GadgetListModel *source);
    GadgetListModel *rowsModel() { return &m_rows; }
    const QList<MatchingPair> &rows() const { return m_rows.rows(); }
    QVariantMap summary() const;
    QVariant latestDateValue() const;

    // Lines {pair, title, caption, units, bought} of the other pairs of the
    // stock or of the buyer of the pair with the key.
    Q_INVOKABLE QVariantList sameStock(const QString &key) const;
    Q_INVOKABLE QVariantList sameBuyer(const QString &key) const;

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void recompute();
    const MatchingPair *pairOfKey(const QString &key) const;

    QPointer<GadgetListModel> m_source;
    GadgetList<MatchingPair> m_rows {&MatchingPair::key};
    brokerintel::MatchingSummary m_summary;
    std::optional<QDateTime> m_latest;
};

} // namespace tessaron

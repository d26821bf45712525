#pragma once

#include "market/notifiers/accdistproviders.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QObject;

namespace tessaron {

// The shared notifiers an accumulation view reads, held when the view took
// them from its engine's container.
struct AccDistSource {
    using SubIndexMap = ComputedValue<QHash<QString, qint64>>;

    // From the container of `owner`'s QML engine; false, with a warning
    // naming `who`, when the engine has none.
    bool readFrom(QObject *owner, const char *who);
    void set(AccDistNotifier &notifier, AccDistSubIndexFilter &subIndexFilter, SubIndexMap &map);
    bool attached() const { return accDist != nullptr; }

    AccDistNotifier *accDist = nullptr;
    AccDistSubIndexFilter *filter = nullptr;
    SubIndexMap *subIndexMap = nullptr;

private:
    std::shared_ptr<AccDistNotifier> m_heldAccDist;
    std::shared_ptr<AccDistSubIndexFilter> m_heldFilter;
    std::shared_ptr<SubIndexMap> m_heldMap;
};

// What a view's inputs ask of the notifier: a day first, then a stock, then
// the side.
struct AccDistQuery {
    AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
    QString symbol; // trimmed
    QDate date; // invalid for the period
    QString sector;
    bool distributors = false;

    // The period at an index into the API's periods ("1D" first), or none.
    static std::optional<AccDistTimeframe> timeframeAt(int index);
    int timeframeIndex() const;
    static QDate dateOf(const QString &isoText);
    QString dateText() const { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

    QCoro::Task<> fetchOn(AccDistNotifier &accDist) const;
};

} // namespace tessaron

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaron {

// A plain-language question that leads to a tool of the services catalogue;
// `title` is the tool's title there.
struct DiscoverCard {
    QString title;
    QString question;
    QString blurb;

    bool operator==(const DiscoverCard &) const = default;
};

// The twelve cards in their fixed order.
const QList<DiscoverCard> &discoverCards();

// The cards of one carousel: of the cards whose tool `isAvailable`, `count`
// of them (at most all) starting at |seed| mod their number and wrapping
// around. The seed is the carousel's creation time in whole seconds.
QList<DiscoverCard> discoverCardsFor(
    int count, qint64 seed, const std::function<bool(const QString &title)> &isAvailable);

// Which cards a carousel has reported as shown: each title once.
class DiscoverShownLog {
public:
    // True the first time a title is seen (the caller then reports it).
    bool markShown(const QString &title);

private:
    QStringList m_shown;
};

} // namespace tessaron

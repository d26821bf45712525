#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtCore/qobjectdefs.h>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The seven smart-money concepts, in the hub's tab order (the order of every
// per-concept table). QML: SmcConcepts.orderBlocks.
namespace SmcConcepts {
Q_NAMESPACE
QML_ELEMENT
enum class SmcConcept { structure, liquidity, orderBlocks, fvg, zones, falseBreakout, sweep };
Q_ENUM_NS(SmcConcept)
// A provider family's key text (found by argument lookup).
inline QString providerKey(SmcConcept kind)
{
    return QString::number(int(kind));
}
} // namespace SmcConcepts
using SmcConcepts::SmcConcept;

inline constexpr int smcConceptCount = 7;

struct SmcSortOption {
    QString key;
    QString label;
    bool operator==(const SmcSortOption &) const = default;
};

// A signal class of a concept: the key rows carry, its label and caption.
struct SmcBucket {
    QString key;
    QString label;
    QString caption;
    bool operator==(const SmcBucket &) const = default;
};

// Every concept in tab order.
const QList<SmcConcept> &smcConcepts();
// "orderBlocks"; the enumerator's own name, as QML and logs spell it.
QString smcConceptName(SmcConcept kind);
std::optional<SmcConcept> smcConceptFromName(const QString &name);

// The concept's constants.
QString smcSegment(SmcConcept kind); // "order-blocks"
QString smcApiBase(SmcConcept kind); // "/api/smc/order-blocks"
QString smcTitle(SmcConcept kind); // "Order Blocks"; names the concept in error sentences
QString smcTabLabel(SmcConcept kind);
QString smcIcon(SmcConcept kind); // a line-icon name
bool smcUsesListsShape(SmcConcept kind);
QString smcBucketParam(SmcConcept kind);
// None: the concept has no freshness switch.
std::optional<QString> smcFreshParam(SmcConcept kind);
const QList<SmcSortOption> &smcSortOptions(SmcConcept kind);
// The label of the first option with the key; the key itself when none has it.
QString smcSortLabel(SmcConcept kind, const QString &key);
const QList<SmcBucket> &smcBuckets(SmcConcept kind);

class SmcDiscovery;

// What every scan of a concept sends. Before the discovery arrives a concept
// scans with the defaults below.
struct SmcQuery {
    std::optional<QString> sector; // a sector slug
    std::optional<QString> bucket; // a bucket key of the concept
    std::optional<QString> bias; // sent for structure only
    QString sort; // empty: the server's order
    QString direction = QStringLiteral("asc");
    std::optional<qint64> lookbackDays; // only ever from the discovery's defaults
    bool freshOnly = false;
    qint64 limit = 50;

    // The scan's parameters in the order the server documents them.
    QList<QPair<QString, QString>> toQueryParameters(SmcConcept kind) const;
    // The concept's starting query: the discovery's defaults, no filters.
    static SmcQuery fromDiscovery(SmcConcept kind, const SmcDiscovery &discovery);

    bool operator==(const SmcQuery &) const = default;
};

} // namespace tessaron

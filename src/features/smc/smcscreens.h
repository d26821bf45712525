#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

struct SmcRow;

// What the smart-money phone screens read out of a row's reply object: the
// tile's three figures, the detail sheet's level and event lists, and the
// filter rows' choices. A colour is a tone: "gain", "loss" or "" (the
// caller's default colour).
namespace smcscreens {

// The row's three tile figures, [{label, value, tone}].
QVariantList tileStats(const SmcRow &row);

// The detail sheet's section of the row's concept, {kind, title, ...}:
//   "levels": items nearest first, at most 6, [{price, label, hasLabel, spent,
//             distance, above}], and emptyMessage;
//   "events": items in reply order, at most 6, [{bullish, stats: [{label,
//             value, tone}]}], and emptyMessage;
//   "structure": facts and swings, each [{label, value, tone}].
QVariantMap detailSection(const SmcRow &row);

// The sector pills' options: none (null) first, then the discovery's slugs in
// order, then the selected slug when the discovery does not list it. Sectors
// are [{slug, displayName}].
QVariantList sectorOptions(const QVariantList &sectors, const QVariant &selected);
// "All sectors" for none, else the sector's display name, or the slug itself.
QString sectorLabel(const QVariantList &sectors, const QVariant &slug);

// The bias segments the discovery's biases allow, [{value, label, tone}]:
// "Both" (value null) always, then "Bullish" and "Bearish" where offered.
QVariantList biasSegments(const QStringList &biases);
// The bias a tap on a segment asks for: tapping the chosen side again clears it.
QVariant biasAfterTap(const QVariant &current, const QVariant &tapped);

// The toolbar stands out once the order is not ascending or the freshness
// switch is on; the sort key alone does not count.
bool toolbarActive(const QString &direction, bool freshOnly);

// "Up" from "up"; the empty text gives "—".
QString titleCase(const QString &text);

} // namespace smcscreens

// QML face of the above; a row is a row of a notifier's model (or its map).
class SmcScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SmcScreens(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QVariantList tileStats(const QVariant &row) const;
    Q_INVOKABLE QVariantMap detailSection(const QVariant &row) const;
    Q_INVOKABLE QVariantList sectorOptions(const QVariantList &sectors, const QVariant &selected) const
    {
        return smcscreens::sectorOptions(sectors, selected);
    }
    Q_INVOKABLE QString sectorLabel(const QVariantList &sectors, const QVariant &slug) const
    {
        return smcscreens::sectorLabel(sectors, slug);
    }
    Q_INVOKABLE QVariantList biasSegments(const QStringList &biases) const { return smcscreens::biasSegments(biases); }
    Q_INVOKABLE QVariant biasAfterTap(const QVariant &current, const QVariant &tapped) const
    {
        return smcscreens::biasAfterTap(current, tapped);
    }
    Q_INVOKABLE bool toolbarActive(const QString &direction, bool freshOnly) const
    {
        return smcscreens::toolbarActive(direction, freshOnly);
    }
    Q_INVOKABLE QString titleCase(const QString &text) const { return smcscreens::titleCase(text); }
};

} // namespace tessaron

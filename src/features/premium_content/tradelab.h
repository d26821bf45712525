#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The trade lab's arithmetic over published picks: what a pick is measured
// from, how far each level lies from it and the order of a ladder.
namespace TradeLab {

// The alert price when asked for and positive, else the live price, else 0.
double refPrice(double alertPrice, bool useAlertPrice, double ltp);
// The move in per cent from the reference to the level; none unless both are positive.
std::optional<double> distanceTo(double level, double reference);

struct Level {
    QString label;
    double price = 0;
    QString tone;
    bool reached = false;
};

// One row of a ladder: a level, or the reference row (isReference).
struct LadderRow {
    Level level;
    bool isReference = false;
};

// The levels above 0, highest first (equal prices keep their order), with
// the reference row before the first level below it (last when none is);
// no reference row without a positive reference.
QList<LadderRow> ladder(const QList<Level> &levels, double reference);

// "Previous Consolidation Zone" reads "Previous consolidation zone"; later
// acronyms (EMA) and numbers stay.
QString sentence(const QString &text);
// "1 support setup", "0 support setups".
QString plural(int count, const QString &singular, const QString &pluralNoun);

} // namespace TradeLab

// QML's TradeLab: the functions above, levels and rows as maps.
class TradeLabKit : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TradeLab)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE double refPrice(double alertPrice, bool useAlertPrice, double ltp) const
    {
        return TradeLab::refPrice(alertPrice, useAlertPrice, ltp);
    }
    // A number, or null.
    Q_INVOKABLE QVariant distanceTo(double level, double reference) const;
    // levels: [{label, price, tone, reached}] → [{label, price, tone, reached, distance, isReference}]
    Q_INVOKABLE QVariantList ladder(const QVariantList &levels, double reference) const;
    Q_INVOKABLE QString sentence(const QString &text) const { return TradeLab::sentence(text); }
    Q_INVOKABLE QString plural(int count, const QString &singular, const QString &pluralNoun) const
    {
        return TradeLab::plural(count, singular, pluralNoun);
    }
    // A pick's strength out of five: "gain" above 3, "brand" at 3, "amber" at 2, else "loss".
    Q_INVOKABLE QString scoreTone(int score) const
    {
        return score > 3 ? QStringLiteral("gain")
            : score == 3 ? QStringLiteral("brand")
            : score == 2 ? QStringLiteral("amber")
                         : QStringLiteral("loss");
    }
    // rows: [{symbol, change (number or null), date (ms or null)}] → [{label, runs: [{text, tone}]}]
    // with tone "text", "muted", "gain", "loss" or "neutral"; "Latest pick" carries its date (ms) instead.
    Q_INVOKABLE QVariantList stats(const QVariantList &rows) const;
};

} // namespace tessaron

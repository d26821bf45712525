#pragma once

#include "features/swing/swingcardspec.h"
#include "features/swing/swingmodels.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// The name of a row's key level for the setup: column header and fact label.
QString swingLevelLabel(SwingSetup setup);
// The fact column's title and the index of the card fact it shows.
QPair<QString, int> swingFactColumn(SwingSetup setup);

// One column of the desktop swing table.
struct SwingDeskColumn {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString header MEMBER header)
    Q_PROPERTY(double width MEMBER width)
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(bool numeric MEMBER numeric)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
public:
    QString key; // "stock", "signal", "ltp", "change", "level", "away", "fact", "when", "trend"
    QString header;
    double width = -1; // below 0: flexible
    int priority = 0; // 0 never drops; the highest drops first
    bool numeric = false;
    QString tooltip;
    bool operator==(const SwingDeskColumn &) const = default;
};

inline constexpr double swingDeskMinFlexWidth = 170;
// The columns for the setup that fit the table's width, in display order.
QList<SwingDeskColumn> swingDeskColumns(SwingSetup setup, double width);

// One row of the desktop table and the mobile list with everything its cells
// and card show, worked out once for the filters in force.
struct SwingListRow {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString companyName READ companyName)
    Q_PROPERTY(QString sector READ sector)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QString setup READ setupKey)
    Q_PROPERTY(double ltp READ ltp)
    Q_PROPERTY(double changePct READ changePct)
    Q_PROPERTY(QVariant row READ qmlRow)
    Q_PROPERTY(QVariant card READ qmlCard)
    Q_PROPERTY(QString why MEMBER why)
    Q_PROPERTY(QString tone READ qmlTone)
    Q_PROPERTY(QVariant keyLevel READ qmlKeyLevel)
    Q_PROPERTY(QVariant distancePct READ qmlDistancePct)
    Q_PROPERTY(QVariant recencySecs READ qmlRecencySecs)
    Q_PROPERTY(QString levelText MEMBER levelText)
    Q_PROPERTY(QString awayText MEMBER awayText)
    Q_PROPERTY(QString factText MEMBER factText)
    Q_PROPERTY(int factIcon MEMBER factIcon)
    Q_PROPERTY(QString factTone MEMBER factTone)
    Q_PROPERTY(QString whenText MEMBER whenText)
    Q_PROPERTY(QString trendWord MEMBER trendWord)
    Q_PROPERTY(int trendIcon MEMBER trendIcon)
    Q_PROPERTY(QString trendTone MEMBER trendTone)
public:
    SwingRow source;
    SwingCardSpec card;
    SwingSide side = SwingSide::both;
    SwingBreakType breakType = SwingBreakType::all;
    QString why;
    std::optional<double> keyLevel;
    std::optional<double> distancePct;
    std::optional<QDate> recency;
    QString levelText; // "-" when missing
    QString awayText;
    QString factText; // month-first; "-" when the card has no such fact
    int factIcon = 0;
    QString factTone; // empty: the kit's default look
    QString whenText;
    QString trendWord;
    int trendIcon = 0;
    QString trendTone;

    static SwingListRow of(const SwingRow &row, SwingSide side, SwingBreakType type, double strongZoneDeparturePct);

    const QString &symbol() const { return source.symbol; }
    bool operator==(const SwingListRow &) const = default;

private:
    QString companyName() const { return source.companyName; }
    QString sector() const { return source.sector; }
    QString caption() const { return source.companyName.isEmpty() ? source.sector : source.companyName; }
    QString setupKey() const { return swingSetupKey(source.setup); }
    double ltp() const { return source.ltp; }
    double changePct() const { return source.changePct; }
    QVariant qmlRow() const { return QVariant::fromValue(source); }
    QVariant qmlCard() const { return QVariant::fromValue(card); }
    QString qmlTone() const { return toneRole(source.tone(side, breakType)); }
    QVariant qmlKeyLevel() const { return swingQmlNumber(keyLevel); }
    QVariant qmlDistancePct() const { return swingQmlNumber(distancePct); }
    QVariant qmlRecencySecs() const;
};

// One line of the inspector's fact grid; the tone is empty for the default.
struct SwingWhyFact {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString tone MEMBER tone)
public:
    QString label;
    QString value;
    QString tone;
    bool operator==(const SwingWhyFact &) const = default;
};

// The inspector of a selected row: callout, then the fact grid, which takes
// the next ceiling and floor from the stock's analysis once it is loaded.
struct SwingWhy {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int icon MEMBER icon)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(QVariantList facts READ qmlFacts)
public:
    QString title;
    int icon = 0;
    QString body; // empty: no body
    QString tooltip; // the row's sentence
    QString tone;
    QList<SwingWhyFact> facts;

    static SwingWhy of(const SwingListRow &row, const SwingAnalysis *analysis);
    bool operator==(const SwingWhy &) const = default;

private:
    QVariantList qmlFacts() const { return swingQmlList(facts); }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::SwingDeskColumn)
Q_DECLARE_METATYPE(tessaron::SwingListRow)
Q_DECLARE_METATYPE(tessaron::SwingWhyFact)
Q_DECLARE_METATYPE(tessaron::SwingWhy)

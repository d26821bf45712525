#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio_state/classicvaluation.h"

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace tessaron {

// The classic screens' texts in the application's one figure style (Indian
// grouping), rounded half away from zero on the exact value.
namespace ClassicFormat {
// "12,34,567.50", "-1,234.50".
QString amount(Decimal value, int decimals = 2);
// Rupees with the sign before the currency: "Rs 1,234.50", "-Rs 1,234.50".
QString money(Decimal value);
// Whole units, cut: 10.7 reads "10".
QString wholeUnits(Decimal units);
// A holding's badge: "+12.3%", "-4.0%", or "-" without investment.
QString gainBadge(Decimal gain, Decimal investment);
// The shortest text, always with a fraction: "10.0", "2.5".
QString exactUnits(Decimal units);
// At most two places, no grouping, no sign: "12.5", "7", "4.25".
QString shortPercent(Decimal percent);
} // namespace ClassicFormat

// One portfolio as QML shows it.
struct ClassicPortfolioRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString id;
    QString name;
    bool isDefault = false;
    QColor color;

    static ClassicPortfolioRow of(const Portfolio &portfolio);
    friend bool operator==(const ClassicPortfolioRow &, const ClassicPortfolioRow &) = default;
};

// One valued holding as QML shows it: texts for the figures, doubles only
// for signs and painting.
struct ClassicHoldingRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString portfolioId MEMBER portfolioId)
    Q_PROPERTY(bool held MEMBER held)
    Q_PROPERTY(bool up MEMBER up)
    Q_PROPERTY(int changeSign MEMBER changeSign)
    Q_PROPERTY(int todaySign MEMBER todaySign)
    Q_PROPERTY(int realSign MEMBER realSign)
    Q_PROPERTY(QString unitsText MEMBER unitsText)
    Q_PROPERTY(QString soldUnitsText MEMBER soldUnitsText)
    Q_PROPERTY(QString waccText MEMBER waccText)
    Q_PROPERTY(QString investmentText MEMBER investmentText)
    Q_PROPERTY(QString currentValueText MEMBER currentValueText)
    Q_PROPERTY(QString ltpText MEMBER ltpText)
    Q_PROPERTY(QString changeText MEMBER changeText)
    Q_PROPERTY(QString changePercentText MEMBER changePercentText)
    Q_PROPERTY(QString gainLossText MEMBER gainLossText)
    Q_PROPERTY(QString gainBadgeText MEMBER gainBadgeText)
    Q_PROPERTY(QString todaysGainText MEMBER todaysGainText)
    Q_PROPERTY(QString realGainText MEMBER realGainText)
    Q_PROPERTY(QString receivableText MEMBER receivableText)
    Q_PROPERTY(QString dividendText MEMBER dividendText)
    Q_PROPERTY(QString exactUnitsText MEMBER exactUnitsText)
    Q_PROPERTY(QString exactSoldUnitsText MEMBER exactSoldUnitsText)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString changeLineText MEMBER changeLineText)
    Q_PROPERTY(QString returnText MEMBER returnText)
    Q_PROPERTY(QString estimatedText MEMBER estimatedText)
    Q_PROPERTY(QString unrealText MEMBER unrealText)
    Q_PROPERTY(int unrealSign MEMBER unrealSign)
    Q_PROPERTY(QString soldValueText MEMBER soldValueText)
public:
    QString symbol;
    QString name;
    QString portfolioId;
    bool held = false; // units above 0
    bool up = true; // estimated gain 0 or more
    int changeSign = 0;
    int todaySign = 0;
    int realSign = 0;
    QString unitsText;
    QString soldUnitsText;
    QString waccText;
    QString investmentText;
    QString currentValueText;
    QString ltpText;
    QString changeText;
    QString changePercentText; // one place, its own minus sign
    QString gainLossText; // the absolute estimated gain
    QString gainBadgeText;
    QString todaysGainText; // money, signed
    QString realGainText; // money, signed
    QString receivableText;
    QString dividendText;
    // The page's card.
    QString exactUnitsText;
    QString exactSoldUnitsText;
    QString priceText; // "1,200.00", "0" without a live price
    QString changeLineText; // "+20.00 (1.69%)", "-3.20 (-1.50%)"
    QString returnText; // "+7.32%", "+0.00%" without investment
    QString estimatedText; // money, signed
    QString unrealText; // money, signed
    int unrealSign = 0;
    QString soldValueText;

    static ClassicHoldingRow of(const PortfolioItem &item);
    friend bool operator==(const ClassicHoldingRow &, const ClassicHoldingRow &) = default;
};

// The summary's figures as the classic cards show them.
struct ClassicSummaryFigures {
    Q_GADGET
    Q_PROPERTY(bool gain MEMBER gain)
    Q_PROPERTY(int todaySign MEMBER todaySign)
    Q_PROPERTY(int realSign MEMBER realSign)
    Q_PROPERTY(int pnlSign MEMBER pnlSign)
    Q_PROPERTY(QString investmentText MEMBER investmentText)
    Q_PROPERTY(QString currentValueText MEMBER currentValueText)
    Q_PROPERTY(QString gainLossText MEMBER gainLossText)
    Q_PROPERTY(QString returnText MEMBER returnText)
    Q_PROPERTY(QString todaysGainText MEMBER todaysGainText)
    Q_PROPERTY(QString realGainText MEMBER realGainText)
    Q_PROPERTY(QString unrealGainText MEMBER unrealGainText)
    Q_PROPERTY(QString totalPnLText MEMBER totalPnLText)
    Q_PROPERTY(QString receivableText MEMBER receivableText)
    Q_PROPERTY(QString dividendText MEMBER dividendText)
    Q_PROPERTY(QString soldValueText MEMBER soldValueText)
    Q_PROPERTY(int heldCount MEMBER heldCount)
    Q_PROPERTY(QString currentUnitsText MEMBER currentUnitsText)
    Q_PROPERTY(QString soldUnitsText MEMBER soldUnitsText)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString estimatedText MEMBER estimatedText)
    Q_PROPERTY(QString estimatedBasisText MEMBER estimatedBasisText)
    Q_PROPERTY(int unrealSign MEMBER unrealSign)
public:
    bool gain = true; // estimated gain 0 or more
    int todaySign = 0;
    int realSign = 0;
    int pnlSign = 0;
    QString investmentText = QStringLiteral("0.00");
    QString currentValueText = QStringLiteral("0.00");
    QString gainLossText = QStringLiteral("0.00"); // absolute
    QString returnText = QStringLiteral("+0.00%"); // signed
    // Money, signed: "-Rs 20.00".
    QString todaysGainText = QStringLiteral("Rs 0.00");
    QString realGainText = QStringLiteral("Rs 0.00");
    QString unrealGainText = QStringLiteral("Rs 0.00");
    QString totalPnLText = QStringLiteral("Rs 0.00");
    QString receivableText = QStringLiteral("0.00");
    QString dividendText = QStringLiteral("0.00");
    QString soldValueText = QStringLiteral("0.00");
    int heldCount = 0;
    // The page's card.
    QString currentUnitsText = QStringLiteral("0.0");
    QString soldUnitsText = QStringLiteral("0.0");
    QString percentText = QStringLiteral("0%"); // "-4.25%", "12.5%"
    QString estimatedText = QStringLiteral("Rs 0.00"); // money, signed
    // What the estimate assumes, under it: other screens value a lot held
    // over a year at the long-term rate, so the two gains must not read as one.
    QString estimatedBasisText;
    int unrealSign = 0;

    static ClassicSummaryFigures of(const PortfolioSummary &summary, int heldCount);
    // "after charges and 7.5% short-term tax": every screen that shows the
    // estimate says so under it.
    static QString estimatedBasis();
    friend bool operator==(const ClassicSummaryFigures &, const ClassicSummaryFigures &) = default;
};

struct ClassicSectorRow {
    Q_GADGET
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString valueText MEMBER valueText)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(int stockCount MEMBER stockCount)
public:
    QString sector;
    QString valueText;
    QString percentText; // one place, "%"
    double share = 0; // 0 to 1, for the bar only
    int stockCount = 0;

    static ClassicSectorRow of(const SectorAllocation &allocation);
    friend bool operator==(const ClassicSectorRow &, const ClassicSectorRow &) = default;
};

struct ClassicTransactionRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString portfolioId MEMBER portfolioId)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString unitsText MEMBER unitsText)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(QString commissionText MEMBER commissionText)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString reason MEMBER reason)
public:
    QString id;
    QString symbol;
    QString portfolioId;
    QString type; // "buy", "sell", "dividend", "bonus"
    QString unitsText;
    QString priceText;
    QString totalText;
    QString commissionText;
    QDateTime date;
    QString reason;

    static ClassicTransactionRow of(const StockTransaction &transaction);
    friend bool operator==(const ClassicTransactionRow &, const ClassicTransactionRow &) = default;
};

} // namespace tessaron

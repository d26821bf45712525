#pragma once

#include "features/premium_content/researchfields.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tessaron {

class DocumentSnapshot;

// The kind of a weekly trade setup; not paper trading's trade type.
enum class TradeType { swing, positional };
// "swing", "positional".
const QStringList &tradeTypeNames();
// Any letter case; swing for empty or unmatched text.
TradeType tradeTypeFromString(const QString &text);

struct WeeklyTradeSetupModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double minorSupport MEMBER minorSupport)
    Q_PROPERTY(double minorResistance MEMBER minorResistance)
    Q_PROPERTY(double majorSupport MEMBER majorSupport)
    Q_PROPERTY(double majorResistance MEMBER majorResistance)
    Q_PROPERTY(QString riskRewardRatio MEMBER riskRewardRatio)
    Q_PROPERTY(QString keyObservations MEMBER keyObservations)
    Q_PROPERTY(bool positional READ positional)
    Q_PROPERTY(QString tradeTypeDisplay READ tradeTypeDisplay)
    Q_PROPERTY(QString dateDisplay READ dateDisplay)
public:
    QString id;
    QDateTime date;
    QString stockSymbol;
    QString stockName;
    double minorSupport = 0;
    double minorResistance = 0;
    double majorSupport = 0;
    double majorResistance = 0;
    QString riskRewardRatio;
    TradeType tradeType = TradeType::swing;
    QString keyObservations;

    static WeeklyTradeSetupModel fromJson(const QVariantMap &json);
    static WeeklyTradeSetupModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString dateDisplay() const;

    bool positional() const { return tradeType == TradeType::positional; }
    QString tradeTypeDisplay() const;

    bool operator==(const WeeklyTradeSetupModel &) const = default;
};

struct SipStockModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double suggestedSipAmount MEMBER suggestedSipAmount)
    Q_PROPERTY(double targetPrice MEMBER targetPrice)
    Q_PROPERTY(QString targetDuration MEMBER targetDuration)
    Q_PROPERTY(QStringList reasons MEMBER reasons)
    Q_PROPERTY(QString suggestedSipAmountDisplay READ suggestedSipAmountDisplay)
    Q_PROPERTY(QString targetPriceDisplay READ targetPriceDisplay)
public:
    QString id;
    QString stockSymbol;
    QString stockName;
    double suggestedSipAmount = 0;
    double targetPrice = 0;
    QString targetDuration;
    QStringList reasons;

    static SipStockModel fromJson(const QVariantMap &json);
    static SipStockModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString suggestedSipAmountDisplay() const;
    QString targetPriceDisplay() const;

    bool operator==(const SipStockModel &) const = default;
};

struct InvestmentStockModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double eps MEMBER eps)
    Q_PROPERTY(double pe MEMBER pe)
    Q_PROPERTY(double divYield MEMBER divYield)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(QString epsDisplay READ epsDisplay)
    Q_PROPERTY(QString peDisplay READ peDisplay)
    Q_PROPERTY(QString divYieldDisplay READ divYieldDisplay)
public:
    QString id;
    QString stockSymbol;
    QString stockName;
    double eps = 0;
    double pe = 0;
    double divYield = 0;
    QString reason;

    static InvestmentStockModel fromJson(const QVariantMap &json);
    static InvestmentStockModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString epsDisplay() const;
    QString peDisplay() const;
    QString divYieldDisplay() const;

    bool operator==(const InvestmentStockModel &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::WeeklyTradeSetupModel)
Q_DECLARE_METATYPE(tessaron::SipStockModel)
Q_DECLARE_METATYPE(tessaron::InvestmentStockModel)

#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

class QColor;

namespace tessaron {

// The records of the one portfolio store every portfolio screen shares. Each
// is an immutable value whose JSON form is also its stored document form; a
// document's id is put into "id" before reading. Amounts, prices, units and
// rates are exact decimals; documents hold them as doubles, read through their
// shortest text. Reads throw JsonReadError naming the record and the key.

enum class PortfolioType { Real, Paper };
enum class TransactionType { Buy, Sell, Dividend, Bonus };
enum class TransactionSource { SecondaryBuy, Ipo, Fpo, Rights, Bonus, Auction };

// The stored texts ("real", "buy", "secondaryBuy") and the text forms
// ("PortfolioType.real", "TransactionType.buy", "TransactionSource.ipo").
QString storedText(PortfolioType type);
QString storedText(TransactionType type);
QString storedText(TransactionSource source);
std::optional<PortfolioType> portfolioTypeFromText(const QString &text);
std::optional<TransactionType> transactionTypeFromText(const QString &text);
std::optional<TransactionSource> transactionSourceFromText(const QString &text);
QString textForm(PortfolioType type);
QString textForm(TransactionType type);
QString textForm(TransactionSource source);

// The record date rule: a store timestamp or date-time as it is, a text as
// ISO-8601 (unreadable text fails with `key`), an integer as milliseconds
// since the epoch, anything else (absent, null, a pending server time) `now`.
QDateTime readRecordDate(const QVariant &value, const QDateTime &now, const QString &record, const QString &key);

struct Portfolio {
    static constexpr quint32 DefaultColor = 0xFF009E72;

    QString id;
    QString name;
    QDateTime createdAt;
    bool isDefault = false;
    PortfolioType type = PortfolioType::Real;
    Decimal virtualCapital;
    Decimal virtualBalance;
    quint32 colorValue = DefaultColor;

    static Portfolio fromJson(const QVariantMap &json, const QDateTime &now);
    QVariantMap toJson() const;
    QString toString() const;
    // ARGB bytes from the top, each over 255, sRGB.
    QColor color() const;

    friend bool operator==(const Portfolio &, const Portfolio &) = default;
};

struct StockTransaction {
    static Decimal defaultCgtRate(); // 0.075

    QString id;
    QString symbol;
    QString portfolioId;
    TransactionType type = TransactionType::Buy;
    Decimal units;
    Decimal price; // rupees per unit
    QDateTime date;
    Decimal commission; // every charge of the trade, rupees
    QString reason;
    std::optional<TransactionSource> source;
    Decimal cgtRate = defaultCgtRate();
    std::optional<Decimal> customWacc; // cost per unit for one sale

    static StockTransaction fromJson(const QVariantMap &json, const QDateTime &now);
    // A stored document's fields, its id given apart (as fromJson with "id" set).
    static StockTransaction fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now);
    QVariantMap toJson() const;
    QString toString() const;
    StockTransaction withId(const QString &newId) const;

    friend bool operator==(const StockTransaction &, const StockTransaction &) = default;
};

// The stored holding of one symbol in one portfolio; its document is named by
// the portfolio id and the symbol. The live figures are filled in memory and
// never written.
struct PortfolioItem {
    QString symbol;
    QString name;
    QString portfolioId;
    Decimal currentUnits;
    Decimal soldUnits;
    Decimal investment;
    Decimal wacc;
    Decimal soldValue;
    Decimal dividend;
    Decimal totalCgt;
    // Live.
    Decimal lastTradedPrice;
    Decimal change;
    Decimal changePercentage;
    Decimal currentValue;
    Decimal estimatedGainLoss;
    Decimal todaysGain;
    Decimal realGain;
    Decimal unrealGainLoss;
    Decimal receivableAmount;

    static PortfolioItem fromJson(const QVariantMap &json);
    // The ten stored keys only.
    QVariantMap toJson() const;
    QString toString() const;

    friend bool operator==(const PortfolioItem &, const PortfolioItem &) = default;
};

struct PortfolioSummary {
    Decimal currentUnits;
    Decimal soldUnits;
    Decimal investment;
    Decimal currentValue;
    Decimal soldValue;
    Decimal dividend;
    Decimal estimatedGainLoss;
    Decimal gainLossPercentage;
    Decimal todaysGain;
    Decimal realGain;
    Decimal unrealGainLoss;
    Decimal totalPnL;
    Decimal receivableAmount;

    QVariantMap toJson() const;
    QString toString() const;

    friend bool operator==(const PortfolioSummary &, const PortfolioSummary &) = default;
};

size_t qHash(const Portfolio &value, size_t seed = 0);
size_t qHash(const StockTransaction &value, size_t seed = 0);
size_t qHash(const PortfolioItem &value, size_t seed = 0);
size_t qHash(const PortfolioSummary &value, size_t seed = 0);

} // namespace tessaron

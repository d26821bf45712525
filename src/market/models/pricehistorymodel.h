#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace tessaron {

// One trading day of a security: prices, volume, turnover and trades.
struct PriceHistoryModel {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(double open MEMBER open)
    Q_PROPERTY(double high MEMBER high)
    Q_PROPERTY(double low MEMBER low)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(qint64 volume MEMBER volume)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(qint64 transactions MEMBER transactions)
    Q_PROPERTY(double averageTradedPrice MEMBER averageTradedPrice)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(QString formattedTurnover READ formattedTurnover)
    Q_PROPERTY(QString formattedChangePercent READ formattedChangePercent)
    Q_PROPERTY(QString formattedVolume READ formattedVolume)

public:
    QString symbol;
    QString date; // the trading day as the source sends it
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    qint64 volume = 0;
    double turnover = 0;
    qint64 transactions = 0;
    double averageTradedPrice = 0; // 0 for REST rows
    double change = 0;
    double changePercent = 0;

    // The stored-document form: every key optional, each of its own kind;
    // a value of another kind throws JsonReadError naming the key.
    static PriceHistoryModel fromJson(const QJsonObject &json);
    // A REST row: numbers may come as texts; change from "previousClose".
    static PriceHistoryModel fromApi(const QJsonObject &row);
    // Exactly the twelve field names.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("PriceHistoryModel"); }

    // The one compact style: "2.50 Cr", "1.50 L", "4.5 K", "999".
    QString formattedTurnover() const;
    // "+1.23%", "0.00%", "-1.23%".
    QString formattedChangePercent() const;
    // "1.20 Cr", "100.0 K", "1.00 L", "700".
    QString formattedVolume() const;

    bool operator==(const PriceHistoryModel &) const = default;
};

size_t qHash(const PriceHistoryModel &row, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::PriceHistoryModel)

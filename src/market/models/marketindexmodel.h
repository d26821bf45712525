#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace tessaron {

// One index quote: a headline index or a sector sub-index. Each field is
// stored in JSON under its own name (the local index cache's form).
struct MarketIndexModel {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString index MEMBER index)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(double currentValue MEMBER currentValue)
    Q_PROPERTY(double open MEMBER open)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double perChange MEMBER perChange)
    Q_PROPERTY(double high MEMBER high)
    Q_PROPERTY(double low MEMBER low)
    Q_PROPERTY(double previousClose MEMBER previousClose)
    Q_PROPERTY(double fiftyTwoWeekHigh MEMBER fiftyTwoWeekHigh)
    Q_PROPERTY(double fiftyTwoWeekLow MEMBER fiftyTwoWeekLow)
    Q_PROPERTY(QString generatedTime MEMBER generatedTime)
    Q_PROPERTY(double turnover MEMBER turnover)
    Q_PROPERTY(double turnoverChange MEMBER turnoverChange)
    Q_PROPERTY(double turnoverChangePercent MEMBER turnoverChangePercent)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(double volumeChange MEMBER volumeChange)
    Q_PROPERTY(double volumeChangePercent MEMBER volumeChangePercent)
    Q_PROPERTY(double transactions MEMBER transactions)
    Q_PROPERTY(double transactionsChange MEMBER transactionsChange)
    Q_PROPERTY(double transactionsChangePercent MEMBER transactionsChangePercent)

public:
    int id = 0;
    QString index;
    QString type; // "index" or "sector"
    QString key;
    double currentValue = 0;
    double open = 0;
    double close = 0;
    double change = 0;
    double perChange = 0;
    double high = 0;
    double low = 0;
    double previousClose = 0;
    double fiftyTwoWeekHigh = 0;
    double fiftyTwoWeekLow = 0;
    QString generatedTime; // as the backend wrote it
    double turnover = 0;
    double turnoverChange = 0;
    double turnoverChangePercent = 0;
    double volume = 0;
    double volumeChange = 0;
    double volumeChangePercent = 0;
    double transactions = 0;
    double transactionsChange = 0;
    double transactionsChangePercent = 0;

    // Numbers accept any JSON number, texts only text; null or missing keys
    // take the defaults. Throws JsonReadError naming the key otherwise.
    static MarketIndexModel fromJson(const QJsonObject &json);
    // All 24 keys, "id" as an integer.
    QJsonObject toJson() const;
    // "MarketIndexModel(id: 1, index: NEPSE, ...)".
    QString toString() const;
    static QString typeName() { return QStringLiteral("MarketIndexModel"); }

    // Out of line, with the comparison: a record this wide costs every unit
    // that copies, moves or compares one a good deal of code otherwise.
    MarketIndexModel();
    MarketIndexModel(const MarketIndexModel &);
    MarketIndexModel(MarketIndexModel &&) noexcept;
    MarketIndexModel &operator=(const MarketIndexModel &);
    MarketIndexModel &operator=(MarketIndexModel &&) noexcept;
    ~MarketIndexModel();

    bool operator==(const MarketIndexModel &) const;
};

size_t qHash(const MarketIndexModel &model, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::MarketIndexModel)

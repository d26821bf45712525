#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <exception>
#include <stdexcept>

namespace tessaron {

// The look-back periods of one reply; each picks a rising and a falling list.
enum class BrokerHoldingPeriod { oneDay, oneWeek, oneMonth, sixMonth };

inline constexpr BrokerHoldingPeriod kBrokerHoldingPeriods[] = {BrokerHoldingPeriod::oneDay,
    BrokerHoldingPeriod::oneWeek, BrokerHoldingPeriod::oneMonth, BrokerHoldingPeriod::sixMonth};

// "1D", "1W", "1M", "6M": the period tabs.
QString shortLabel(BrokerHoldingPeriod period);
// "Day", "Week", "Month", "6 Months".
QString longLabel(BrokerHoldingPeriod period);

// One choice of the market index list: a key, its label and full name; only
// the first is the primary one.
struct MarketIndexOption {
    const char *key;
    const char *label;
    const char *fullName;
    bool isPrimary = false;
};

// The sixteen market indices, the four market-wide ones first.
const QList<MarketIndexOption> &marketIndexOptions();
// The sectors a holdings load may ask for: the list without the market-wide
// indices, as {key, label} maps in order.
QVariantList brokerHoldingSectorOptions();

// A refused reply of "get_broker_holdings"; its text form is "Exception: " and the message.
class BrokerHoldingsException : public std::exception {
public:
    explicit BrokerHoldingsException(QString message);

    const QString &message() const { return m_message; }
    QString toString() const { return QStringLiteral("Exception: ") + m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// A reply member of the wrong kind; its text describes what was found.
class BrokerHoldingFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One broker in one list: its number and its net change over the period.
struct BrokerHoldingEntry {
    Q_GADGET
    Q_PROPERTY(QString broker MEMBER broker)
    Q_PROPERTY(qint64 value MEMBER value)
public:
    QString broker;
    qint64 value = 0;

    // "broker" text or null, "value" a number or null (cut toward zero);
    // another kind throws BrokerHoldingFormatError.
    static BrokerHoldingEntry fromJson(const QJsonObject &json);
    static BrokerHoldingEntry fromJson(const QVariantMap &json);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const BrokerHoldingEntry &) const = default;
};

// One symbol: per period the brokers that raised and that lowered their holding, in the reply's order.
struct SymbolBrokerHolding {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    // Per period index, the first shown entries as {broker, change} with the
    // column's sign ("+12,345"); derived, for the cards.
    Q_PROPERTY(QVariantList rising READ shownRising)
    Q_PROPERTY(QVariantList falling READ shownFalling)
public:
    QString symbol;
    QList<BrokerHoldingEntry> oneDay, oneWeek, oneMonth, sixMonth;
    QList<BrokerHoldingEntry> oneDayAsc, oneWeekAsc, oneMonthAsc, sixMonthAsc;

    static constexpr int ShownEntries = 5;

    // A list member that is missing, null or not a list is empty; an element
    // that is not an object, or a bad entry, throws BrokerHoldingFormatError.
    static SymbolBrokerHolding fromApiResponse(const QString &symbol, const QJsonObject &json);
    static SymbolBrokerHolding fromApiResponse(const QString &symbol, const QVariantMap &json);
    QJsonObject toJson() const;
    QString toString() const;

    const QList<BrokerHoldingEntry> &risingList(BrokerHoldingPeriod period) const;
    const QList<BrokerHoldingEntry> &fallingList(BrokerHoldingPeriod period) const;
    QVariantList shownRising() const;
    QVariantList shownFalling() const;
    bool operator==(const SymbolBrokerHolding &) const = default;
};

struct BrokerHoldingsResult {
    // By symbol in character-code order (upper case before lower case).
    QList<SymbolBrokerHolding> holdings;

    // Members whose value is not an object are left out.
    static BrokerHoldingsResult fromApiResponse(const QJsonObject &data);
    static BrokerHoldingsResult fromApiResponse(const QVariantMap &data);
    // A whole reply's text ({"success", "data", "message"}): a refusal throws
    // BrokerHoldingsException with the server's message, a malformed reply
    // BrokerHoldingFormatError.
    static BrokerHoldingsResult fromReplyText(QByteArrayView utf8);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const BrokerHoldingsResult &) const = default;
};

size_t qHash(const BrokerHoldingEntry &entry, size_t seed = 0);
size_t qHash(const SymbolBrokerHolding &holding, size_t seed = 0);
size_t qHash(const BrokerHoldingsResult &result, size_t seed = 0);

// The change as a card shows it: the column's sign and the whole magnitude
// grouped the Indian way ("+12,34,567"), whatever the value's own sign.
QString formatHoldingChange(qint64 value, bool rising);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerHoldingEntry)
Q_DECLARE_METATYPE(tessaron::SymbolBrokerHolding)

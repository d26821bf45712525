#pragma once

#include "market/models/brokerinfo.h"
#include "market/utils/jsonscalar.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaron {

class JsonTextPool;

// A trade's time stamp split into its day and clock: as written without a
// zone, else in universal time.
struct SplitTimestamp {
    std::optional<QString> clock; // "HH:mm:ss"; the whole text when it does not parse
    std::optional<QString> day; // "yyyy-MM-dd"
    bool operator==(const SplitTimestamp &) const = default;
};

// The raw values of one reply row that a trade is read from, by key.
struct FloorSheetRowValues {
    QJsonValue contractId;
    QJsonValue symbol;
    QJsonValue companyName;
    QJsonValue quantity;
    QJsonValue rate;
    QJsonValue amount;
    QJsonValue buyerBroker;
    QJsonValue buyerMemberId;
    QJsonValue sellerBroker;
    QJsonValue sellerMemberId;
    QJsonValue timestamp;
    QJsonValue iconUrl;

    // Where the value of `key` goes; null for keys a trade does not read.
    QJsonValue *slot(const QString &key);
};

// A broker value as the one-pass reader saw it: an object's "id" and "name",
// or any other value as it stands.
struct ScannedBroker {
    bool isObject = false;
    JsonScalar plain;
    JsonScalar id;
    JsonScalar name;
};

// The same row values as read by the one-pass reader.
struct FloorSheetScannedRow {
    JsonScalar contractId;
    JsonScalar symbol;
    JsonScalar companyName;
    JsonScalar quantity;
    JsonScalar rate;
    JsonScalar amount;
    ScannedBroker buyerBroker;
    JsonScalar buyerMemberId;
    ScannedBroker sellerBroker;
    JsonScalar sellerMemberId;
    JsonScalar timestamp;
    JsonScalar iconUrl;
};

// Where a reader found a page's texts before, by what they go with: a page
// repeats a symbol with its company and icon, a broker's number with its
// name, one day throughout, and a clock for each second of it. The
// indexes are those of the reader's JsonTextPool, 0 for none.
struct FloorSheetTextHints {
    struct OfSymbol {
        std::uint32_t company = 0;
        std::uint32_t icon = 0;
    };
    std::vector<OfSymbol> ofSymbol; // by the symbol's place in the pool
    std::vector<std::uint32_t> nameOfBroker; // by the broker number's place (see ScannedTexts)
    std::uint32_t day = 0;
    std::vector<std::uint32_t> clockAt; // by the second of the day
};

// One trade of the floor sheet.
struct FloorSheetItem {
    Q_GADGET
    Q_PROPERTY(qint64 contractId MEMBER contractId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString buyerId READ buyerId)
    Q_PROPERTY(QString buyerName READ buyerName)
    Q_PROPERTY(QString sellerId READ sellerId)
    Q_PROPERTY(QString sellerName READ sellerName)
    Q_PROPERTY(QString tradeTime READ tradeTimeText)
    Q_PROPERTY(QString businessDate READ businessDateText)
    Q_PROPERTY(QString iconUrl READ iconUrlText)

public:
    qint64 contractId = 0;
    QString symbol;
    QString companyName;
    qint64 quantity = 0;
    double rate = 0;
    double amount = 0;
    std::optional<BrokerInfo> buyerBroker;
    std::optional<BrokerInfo> sellerBroker;
    std::optional<QString> tradeTime; // clock "HH:mm:ss", see splitTimestamp
    std::optional<QString> businessDate; // day "yyyy-MM-dd", see splitTimestamp
    std::optional<QString> iconUrl;

    // A reply row; never fails (missing or odd values take defaults).
    static FloorSheetItem fromBackendJson(const QJsonObject &row);
    static FloorSheetItem fromRowValues(const FloorSheetRowValues &row);
    // Reads as fromRowValues does with the equivalent values into `into`, a
    // default item (built where it is kept: an item is a large value to
    // move); equal texts of a page share one string through `texts`.
    static void readScannedRow(
        const FloorSheetScannedRow &row, JsonTextPool &texts, FloorSheetTextHints &hints, FloorSheetItem &into);
    // Splits a time stamp into its day and clock. A text without a zone or
    // with "Z" keeps the day and clock as written; another offset is moved
    // onto universal time. Nothing is moved onto Nepal time here: the views
    // do that once, from the universal instant (tradedAt).
    static SplitTimestamp splitTimestamp(QStringView text);

    // The instant the day and clock name, read as universal time (as the
    // views read them), when both parse.
    std::optional<QDateTime> tradedAt() const;

    // The eleven keys; absent values as null.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("FloorSheetItem"); }

    QString buyerId() const { return buyerBroker ? buyerBroker->id : QString(); }
    QString buyerName() const { return buyerBroker ? buyerBroker->name : QString(); }
    QString sellerId() const { return sellerBroker ? sellerBroker->id : QString(); }
    QString sellerName() const { return sellerBroker ? sellerBroker->name : QString(); }
    QString tradeTimeText() const { return tradeTime.value_or(QString()); }
    QString businessDateText() const { return businessDate.value_or(QString()); }
    QString iconUrlText() const { return iconUrl.value_or(QString()); }

    bool operator==(const FloorSheetItem &) const = default;
};

size_t qHash(const FloorSheetItem &item, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FloorSheetItem)

#pragma once

#include "core/di/providerwatch.h"
#include "market/models/stockdetail.h"
#include "market/models/stockmodel.h"
#include "market/repositories/stockdetailservice.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// A picked stock's fundamentals: the live value where the quote carries one
// (even 0), else the stock detail document's, else none.
struct CompareFacts {
    const StockModel *stock = nullptr;
    const StockDetail *detail = nullptr;

    std::optional<QString> listingDate() const;
    std::optional<QString> sector() const;
    std::optional<QString> companyName() const;
    std::optional<double> paidUpCapital() const;
    std::optional<double> faceValue() const;
    std::optional<double> listedShares() const;
    std::optional<double> sharesOutstanding() const;
    std::optional<double> oneYearYield() const;
    std::optional<double> dividendPercent() const;
    std::optional<double> eps() const;
    std::optional<double> marketCap() const;
    std::optional<double> bookValue() const;
    std::optional<double> pbv() const;
    std::optional<double> peRatio() const;
    std::optional<double> avg180Day() const;
    std::optional<double> avg120Day() const;
    std::optional<double> fiftyTwoWeekLow() const;
    std::optional<double> fiftyTwoWeekHigh() const;
};

namespace CompareFormat {
QString money(double value); // "Rs 1,234.50"
QString change(double value); // "+Rs 12.50", "-Rs 12.50", "+Rs 0.00"
QString percentage(double value); // "+1.23%", "-1.50%", "+0.00%"
// The money style in Cr, L or K: "Rs 1.23 Cr", "Rs 100.0 K", "Rs 999".
QString largeNumber(double value);
// Share counts in the same units, without the rupee mark.
QString largeCount(double value);
QString whole(double value); // "1,234,567"
// "gain" above 0, "loss" below, "secondary" at 0, as shown to two decimals.
QString changeTone(double value);
} // namespace CompareFormat

// The comparison table of two picked stocks: 37 rows of {label, value1,
// value2, tone1, tone2, header}. A side's document arrives through its watch
// and the rows follow it.
class CompareStocksBoard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol1 READ symbol1 NOTIFY stocksChanged)
    Q_PROPERTY(QString symbol2 READ symbol2 NOTIFY stocksChanged)
    Q_PROPERTY(bool hasAny READ hasAny NOTIFY stocksChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit CompareStocksBoard(QObject *parent = nullptr);

    QString symbol1() const { return m_stock[0] ? m_stock[0]->symbol : QString(); }
    QString symbol2() const { return m_stock[1] ? m_stock[1]->symbol : QString(); }
    bool hasAny() const { return m_stock[0] || m_stock[1]; }
    const QVariantList &rows() const { return m_rows; }

    // side 0 or 1; a StockModel or its JSON object (anything else leaves the side unchanged).
    Q_INVOKABLE void pick(int side, const QVariant &stock);
    void pickStock(int side, const StockModel &stock);
    // The side's document notifier (a StockDetailDocument), or null.
    Q_INVOKABLE void setDocument(int side, QObject *document);
    // For readers without a watch: the facts a side shows now.
    CompareFacts facts(int side) const;

Q_SIGNALS:
    void stocksChanged();
    void rowsChanged();

private:
    void rebuild();

    std::optional<StockModel> m_stock[2];
    QPointer<StockDetailDocument> m_document[2];
    QMetaObject::Connection m_documentLink[2];
    QVariantList m_rows;
};

// QML: StockDetailDocumentWatch { symbol: "NABIL" }; value is the document.
class StockDetailDocumentWatch : public SymbolWatchOf<StockDetailDocument> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ valueObject NOTIFY valueChanged)
public:
    explicit StockDetailDocumentWatch(QObject *parent = nullptr)
        : SymbolWatchOf(stockDetailDocumentProvider, parent) { }
    QObject *valueObject() const { return value(); }
};

} // namespace tessaron

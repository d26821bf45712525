#pragma once

#include "market/models/stocksignals.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

namespace technicals {

// The technicals dashboard's grid: 3 columns from 1080 logical pixels, 2 from
// 700, else 1; cells packed into rows by their spans with 16-pixel gaps.
inline constexpr double techGridGap = 16;
int techColumns(double width);
// Cell indices by row; each span is clamped into 1 .. columns.
QList<QList<int>> techRows(const QList<int> &spans, int columns);
// The widths of one row's cells: a row whose spans fall short of the columns
// keeps an empty share after one more gap instead of widening its cells.
QList<double> techRowWidths(const QList<int> &spans, int columns, double width);

} // namespace technicals

// QML: TechGridLayout.columns(width), .rows(spans, columns), .widths(spans, columns, width).
class TechGridLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int columns(double width) const { return technicals::techColumns(width); }
    Q_INVOKABLE QVariantList rows(const QVariantList &spans, int columns) const;
    Q_INVOKABLE QVariantList widths(const QVariantList &spans, int columns, double width) const;
};

// QML: DeskTechRead { document: watch.value.value; livePrice: stock.ltp }
// gives what each panel shows of the document (techpanels.h), read once per
// document; what is measured from the last price (the key levels, the
// signals' move since) is read against the live price, the header's, again
// when it moves (0: the document's own).
class DeskTechRead : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockSignals document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(double livePrice READ livePrice WRITE setLivePrice NOTIFY livePriceChanged)
    Q_PROPERTY(QVariantMap verdict READ verdict NOTIFY documentChanged)
    Q_PROPERTY(QVariantList votes READ votes NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap trend READ trend NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap volume READ volume NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap momentum READ momentum NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap levels READ levels NOTIFY pricedChanged)
    Q_PROPERTY(QVariantList chartLevels READ chartLevels NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap signalList READ signalList NOTIFY pricedChanged)
    Q_PROPERTY(QVariantMap candle READ candle NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap odds READ odds NOTIFY documentChanged)
    Q_PROPERTY(QVariantMap season READ season NOTIFY documentChanged)
public:
    using QObject::QObject;

    const StockSignals &document() const { return m_document; }
    void setDocument(const StockSignals &document);
    double livePrice() const { return m_livePrice; }
    void setLivePrice(double price);
    QVariantMap verdict() const { return m_read.value(QStringLiteral("verdict")).toMap(); }
    QVariantList votes() const { return m_read.value(QStringLiteral("votes")).toList(); }
    QVariantMap trend() const { return m_read.value(QStringLiteral("trend")).toMap(); }
    QVariantMap volume() const { return m_read.value(QStringLiteral("volume")).toMap(); }
    QVariantMap momentum() const { return m_read.value(QStringLiteral("momentum")).toMap(); }
    QVariantMap levels() const { return m_levels; }
    QVariantList chartLevels() const { return m_read.value(QStringLiteral("chartLevels")).toList(); }
    QVariantMap signalList() const { return m_signalList; }
    QVariantMap candle() const { return m_read.value(QStringLiteral("candle")).toMap(); }
    QVariantMap odds() const { return m_read.value(QStringLiteral("odds")).toMap(); }
    QVariantMap season() const { return m_read.value(QStringLiteral("season")).toMap(); }

    Q_INVOKABLE QVariantList cells(int columns) const;

Q_SIGNALS:
    void documentChanged();
    void livePriceChanged();
    // The reads of the last price: on a new document or price.
    void pricedChanged();

private:
    QDateTime now() const;
    StockSignals priced() const { return m_document.atPrice(m_livePrice); }
    void readPriced();

    StockSignals m_document;
    double m_livePrice = 0;
    QVariantMap m_read;
    QVariantMap m_levels;
    QVariantMap m_signalList;
};

} // namespace tessaron

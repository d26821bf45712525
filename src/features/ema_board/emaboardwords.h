#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron::emaboard {

// One desk table column as the fitting sees it.
struct EmaDeskColumn {
    QString id;
    std::optional<double> width; // none: flexible
    int priority = 0;
    bool operator==(const EmaDeskColumn &) const = default;
};
// The board's columns for a filter ("all", "buy" ...), in table order.
QList<EmaDeskColumn> emaDeskColumns(const QString &filter);
// Those that fit `width` (the table's default flexible minimum of 190).
QList<EmaDeskColumn> emaFittedColumns(double width, const QString &filter);

// "+1.2%", "−0.4%" (a true minus), "0.0%".
QString emaSignedPct(double value);
// Two decimals in Indian grouping, as every price: "12,34,567.50".
QString emaPrice(double value);
// The desk results' title: "3 matches" while searching, else "5 stocks",
// "1 buy signal", "3 sell signals", "5 on hold".
QString emaResultTitle(qint64 count, const QString &filter, const QString &query);

// QML's EmaBoardWords: the board's sentences and formats.
class EmaBoardWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Brand green for EMA 9 and buys, violet for EMA 30 and the all tab, amber for holds.
    Q_PROPERTY(QColor fastColor READ fastColor CONSTANT)
    Q_PROPERTY(QColor slowColor READ slowColor CONSTANT)
    Q_PROPERTY(QColor holdColor READ holdColor CONSTANT)
public:
    static QColor fastColor() { return QColor::fromRgba(0xFF009E72); }
    static QColor slowColor() { return QColor::fromRgba(0xFF7C3AED); }
    static QColor holdColor() { return QColor::fromRgba(0xFFC98F0A); }
    // A signal's colour: buy `gain`, sell `loss`, hold amber.
    Q_INVOKABLE static QColor signalColor(const QString &signal, const QColor &gain, const QColor &loss)
    {
        return signal == u"buy" ? gain : signal == u"sell" ? loss : holdColor();
    }

    explicit EmaBoardWords(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE static QString signedPct(const QVariant &value);
    Q_INVOKABLE static QString price(double value) { return emaPrice(value); }
    Q_INVOKABLE static QString resultTitle(int count, const QString &filter, const QString &query)
    {
        return emaResultTitle(count, filter, query);
    }
    // "BUY", "SELL", "HOLD".
    Q_INVOKABLE static QString signalWord(const QString &signal) { return signal.toUpper(); }
    // "Buy", "Sell", "Hold".
    Q_INVOKABLE static QString signalName(const QString &signal);
    Q_INVOKABLE static QString howToRead(const QString &signal);
    Q_INVOKABLE static QString emptyLine(const QString &filter, bool searching);
    Q_INVOKABLE static QString explainer();
    // A column's priority for the filter on view.
    Q_INVOKABLE static int columnPriority(const QString &id, const QString &filter);
    // "Mar 5" of a "yyyy-MM-dd" day; "" for none.
    Q_INVOKABLE static QString crossDay(const QVariant &day);
};

} // namespace tessaron::emaboard

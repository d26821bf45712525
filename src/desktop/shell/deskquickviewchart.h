#pragma once

#include "core/state/gadgetlistmodel.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

struct PriceHistoryModel;

// One trading day of the quick view's chart.
struct DeskCandle {
    QDate day;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    qint64 volume = 0;
    bool operator==(const DeskCandle &) const = default;
};

// The fewest candles the chart shows when the history has them.
inline constexpr int deskQuickMinCandles = 12;

// Daily candles, oldest first, from history rows in any order: a row whose
// day ("yyyy-MM-dd", a time after it ignored) cannot be read or that has no
// close is left out; a day given twice keeps its first row.
QList<DeskCandle> deskQuickCandles(const QList<PriceHistoryModel> &rows);

// How far back a timeframe of the switch reaches, in calendar days.
int deskQuickSpanDays(const QString &timeframe);

// The candles the chart shows: those within the timeframe's span before the
// latest day, but never fewer than the last deskQuickMinCandles. The market
// layer has daily history only, so the one-day timeframe shows the latest
// sessions at that minimum.
QList<DeskCandle> deskQuickShownCandles(const QList<DeskCandle> &candles, const QString &timeframe);

// Whether older history would add to what is shown: the oldest loaded day
// still lies within the span, or there are fewer candles than the minimum.
// Nothing is asked before the first candles arrive.
bool deskQuickNeedsOlder(const QList<DeskCandle> &candles, const QString &timeframe);

// The quick view's candle and volume chart over a price-history list:
// candles in the gain or loss colour above volume bars, on a few grid lines.
//   DeskQuickViewChart { history: prices.value.items; timeframe: "1M" }
class DeskQuickViewChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *history READ history WRITE setHistory NOTIFY historyChanged)
    Q_PROPERTY(QString timeframe READ timeframe WRITE setTimeframe NOTIFY timeframeChanged)
    Q_PROPERTY(QColor gainColor READ gainColor WRITE setGainColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lossColor READ lossColor WRITE setLossColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY colorsChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY candlesChanged)
    Q_PROPERTY(bool needsOlder READ needsOlder NOTIFY candlesChanged)

public:
    explicit DeskQuickViewChart(QQuickItem *parent = nullptr);
    ~DeskQuickViewChart() override;

    GadgetListModel *history() const { return m_history; }
    void setHistory(GadgetListModel *history);
    // C++ users give the rows directly.
    void setRows(const QList<PriceHistoryModel> &rows);
    QString timeframe() const { return m_timeframe; }
    void setTimeframe(const QString &timeframe);
    QColor gainColor() const { return m_gain; }
    void setGainColor(const QColor &colour);
    QColor lossColor() const { return m_loss; }
    void setLossColor(const QColor &colour);
    QColor gridColor() const { return m_grid; }
    void setGridColor(const QColor &colour);

    int candleCount() const { return int(m_candles.size()); }
    int shownCount() const { return int(m_shown.size()); }
    bool needsOlder() const { return deskQuickNeedsOlder(m_candles, m_timeframe); }
    const QList<DeskCandle> &shown() const { return m_shown; }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void historyChanged();
    void timeframeChanged();
    void colorsChanged();
    void candlesChanged();

private:
    void readHistory();
    void setCandles(QList<DeskCandle> candles);
    void setColour(QColor &field, const QColor &colour);

    QPointer<GadgetListModel> m_history;
    QList<QMetaObject::Connection> m_historyConnections;
    QString m_timeframe = QStringLiteral("1D");
    QColor m_gain {0x15, 0x80, 0x3d};
    QColor m_loss {0xdc, 0x26, 0x26};
    QColor m_grid {0x0f, 0x17, 0x2a, 0x14};
    QList<DeskCandle> m_candles;
    QList<DeskCandle> m_shown;
};

} // namespace tessaron

#pragma once

#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "market/models/stocksignals.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <limits>

namespace tessaron {

// QML: EdgeSignalsWatch { symbol: "NABIL" } gives the security's signal
// document notifier (stockSignalsProvider).
class EdgeSignalsWatch : public SymbolWatchOf<StockSignalsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockSignalsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit EdgeSignalsWatch(QObject *parent = nullptr) : SymbolWatchOf(stockSignalsProvider, parent) { }
};

// What the technical edge tab shows of its document notifier. The first load
// shows "loading"; a reload keeps the view on show ("content", "empty" or
// "error") until it lands, so pulling to refresh never blanks the tab.
// What is measured from the last price (the price and change shown, the key
// levels and their rooms, the share) is read against the page's live quote,
// again when it moves (a live price of 0: the document's own; no number for
// the change: the document's).
class EdgeTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockSignalsNotifier *notifier READ notifier WRITE setNotifier NOTIFY notifierChanged)
    Q_PROPERTY(double livePrice READ livePrice WRITE setLivePrice NOTIFY quoteChanged)
    Q_PROPERTY(double liveChangePct READ liveChangePct WRITE setLiveChangePct NOTIFY quoteChanged)
    Q_PROPERTY(QString view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(tessaron::StockSignals document READ document NOTIFY documentChanged)
    // The document at the live quote.
    Q_PROPERTY(tessaron::StockSignals priced READ priced NOTIFY pricedChanged)
    Q_PROPERTY(QStringList sections READ sections NOTIFY sectionsChanged)
    // { sentence, tone: "bullish" | "bearish" | "neutral" }, in their order.
    Q_PROPERTY(QVariantList reads READ reads NOTIFY documentChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY pricedChanged)
    // The symbol, the day and the price: a change drops the share picture.
    Q_PROPERTY(QString shareKey READ shareKey NOTIFY pricedChanged)
    // "Upper circuit", "Lower circuit" or "".
    Q_PROPERTY(QString circuit READ circuit NOTIFY pricedChanged)
    Q_PROPERTY(QString signalsStat READ signalsStat NOTIFY documentChanged)
public:
    explicit EdgeTabState(QObject *parent = nullptr);

    StockSignalsNotifier *notifier() const { return m_notifier; }
    void setNotifier(StockSignalsNotifier *notifier);
    const QString &view() const { return m_view; }
    double livePrice() const { return m_livePrice; }
    void setLivePrice(double price);
    double liveChangePct() const { return m_liveChangePct; }
    void setLiveChangePct(double changePct);
    const QString &errorText() const { return m_errorText; }
    const StockSignals &document() const { return m_document; }
    const StockSignals &priced() const { return m_priced; }
    const QStringList &sections() const { return m_sections; }
    QVariantList reads() const;
    QString shareText() const;
    QString shareKey() const;
    QString circuit() const;
    QString signalsStat() const;

    // Pull to refresh: settles when the new document (or failure) lands.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // The error state's retry: nothing waits for it.
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void notifierChanged();
    void viewChanged();
    void documentChanged();
    void quoteChanged();
    // On a new document or quote.
    void pricedChanged();
    void sectionsChanged();

private:
    void follow();
    void readPriced();
    void setView(const QString &view, const QString &errorText = QString());
    QCoro::Task<> showFailure();

    QPointer<StockSignalsNotifier> m_notifier;
    QMetaObject::Connection m_connection;
    QString m_view = QStringLiteral("loading");
    QString m_errorText;
    double m_livePrice = 0;
    double m_liveChangePct = std::numeric_limits<double>::quiet_NaN(); // none
    StockSignals m_document;
    StockSignals m_priced;
    QStringList m_sections;
    LatestCall m_call;
};

} // namespace tessaron

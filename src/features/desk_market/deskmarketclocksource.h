#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "features/desk_market/deskmarketclock.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

namespace tessaron {

// The market clock of the live summary and the index list, for the
// freshness chips: the market pages' (`time` while open, `day` after) and the
// dashboard's pill (`homeText`, `homeLive`). `known` stays false until the
// first summary, so the chips stay hidden.
class DeskMarketClockSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY sourcesChanged)
    // Replaces the clock's label (the live sector page passes its index's).
    Q_PROPERTY(QString asOf READ asOf WRITE setAsOf NOTIFY clockChanged)
    Q_PROPERTY(bool known READ known NOTIFY clockChanged)
    Q_PROPERTY(bool open READ open NOTIFY clockChanged)
    Q_PROPERTY(QString label READ label NOTIFY clockChanged)
    Q_PROPERTY(QString homeText READ homeText NOTIFY clockChanged)
    Q_PROPERTY(bool homeLive READ homeLive NOTIFY clockChanged)
public:
    explicit DeskMarketClockSource(QObject *parent = nullptr);
    ~DeskMarketClockSource() override;

    MarketSummaryStream *summary() const { return m_summary; }
    void setSummary(MarketSummaryStream *summary);
    MarketIndexListStream *indices() const { return m_indices; }
    void setIndices(MarketIndexListStream *indices);
    const QString &asOf() const { return m_asOf; }
    void setAsOf(const QString &asOf);

    const DeskMarketClock &clock() const { return m_clock; }
    bool known() const { return m_clock.open.has_value(); }
    bool open() const { return m_clock.open.value_or(false); }
    // The chip's text: the time while open, the day when closed.
    QString label() const;
    QString homeText() const { return m_home.text.value_or(QString()); }
    bool homeLive() const { return m_home.live; }

Q_SIGNALS:
    void sourcesChanged();
    void clockChanged();

private:
    void update();

    QPointer<MarketSummaryStream> m_summary;
    QPointer<MarketIndexListStream> m_indices;
    QMetaObject::Connection m_summaryLink;
    QMetaObject::Connection m_indicesLink;
    QString m_asOf;
    DeskMarketClock m_clock;
    HomeFreshness m_home;
};

} // namespace tessaron

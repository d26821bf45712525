/*
 * Holds two optional streams and the three values worked out from them, which change together
 * under the one signal changed(). A new stream is announced by sourcesChanged() instead, before
 * the values are worked out again.
 */
#pragma once

#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The alert pages' freshness chip text from the live summary and the index
// list: `known` stays false until the first summary, so the chip hides.
class DeskAlertsFreshnessSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketSummaryStream *summary READ summary WRITE setSummary NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY sourcesChanged)
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(QString part READ part NOTIFY changed)
public:
    using QObject::QObject;

    MarketSummaryStream *summary() const { return m_summary; }
    void setSummary(MarketSummaryStream *summary);
    MarketIndexListStream *indices() const { return m_indices; }
    void setIndices(MarketIndexListStream *indices);
    bool known() const { return m_known; }
    bool live() const { return m_live; }
    const QString &part() const { return m_part; }

Q_SIGNALS:
    void sourcesChanged();
    void changed();

private:
    void update();

    // A destroyed stream leaves null here, which update() reads as no summary or an empty index
    // list.
    QPointer<MarketSummaryStream> m_summary;
    QPointer<MarketIndexListStream> m_indices;
    // Kept so that a setter can cut the old stream's link alone.
    QMetaObject::Connection m_summaryLink;
    QMetaObject::Connection m_indicesLink;
    // The outcome last announced, which update() compares with before it emits.
    bool m_known = false;
    bool m_live = false;
    QString m_part;
};

} // namespace tessaron

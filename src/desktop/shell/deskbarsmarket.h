#pragma once

#include "desktop/shell/deskbars.h"
#include "desktop/shell/deskstatuschips.h"
#include "market/models/marketindexmodel.h"
#include "market/models/marketsummary.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")
Q_MOC_INCLUDE("market/repositories/marketsummarystream.h")

namespace tessaron {

class MarketIndexListStream;
class MarketSummaryStream;

// What the desktop bars show of the market, for QML: set `summaries` (the
// market summary stream, none while it is not there) and `indices` (the
// headline index list) and, for the status bar, `stripWidth`, the width left
// for chips and breadth; the rest follows every new summary or list. Each
// group of figures announces itself only when it changed: a live tick moves
// the index and the breadth, rarely the status.
class DeskBarsMarket : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketSummaryStream *summaries READ summaries WRITE setSummaries NOTIFY summariesChanged)
    Q_PROPERTY(tessaron::MarketIndexListStream *indices READ indices WRITE setIndices NOTIFY indicesChanged)
    Q_PROPERTY(double stripWidth READ stripWidth WRITE setStripWidth NOTIFY stripWidthChanged)

    Q_PROPERTY(bool connecting READ connecting NOTIFY statusChanged)
    Q_PROPERTY(bool open READ open NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString asOf READ asOf NOTIFY asOfChanged) // empty: none
    Q_PROPERTY(tessaron::MarketSummary summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(bool hasNepse READ hasNepse NOTIFY nepseChanged)
    Q_PROPERTY(tessaron::MarketIndexModel nepse READ nepse NOTIFY nepseChanged)
    // The chips shown (DeskStatusChips), NEPSE first.
    Q_PROPERTY(QAbstractItemModel *chips READ chipModel CONSTANT)
    Q_PROPERTY(bool showsBreadth READ showsBreadth NOTIFY fillChanged)
    Q_PROPERTY(bool showsTurnover READ showsTurnover NOTIFY fillChanged)
public:
    explicit DeskBarsMarket(QObject *parent = nullptr);
    ~DeskBarsMarket() override;

    MarketSummaryStream *summaries() const;
    void setSummaries(MarketSummaryStream *summaries);
    MarketIndexListStream *indices() const;
    void setIndices(MarketIndexListStream *indices);
    double stripWidth() const { return m_stripWidth; }
    void setStripWidth(double width);

    bool connecting() const { return !m_summary.has_value(); }
    bool open() const { return m_summary && m_summary->isOpen(); }
    QString statusText() const;
    QString asOf() const { return m_asOf; }
    MarketSummary summary() const { return m_summary.value_or(MarketSummary::empty()); }
    bool hasNepse() const { return m_nepse.has_value(); }
    MarketIndexModel nepse() const { return m_nepse.value_or(MarketIndexModel {}); }
    QAbstractItemModel *chipModel() { return &m_chips; }
    const QList<DeskStatusChips::Chip> &chips() const { return m_chips.chips(); }
    bool showsBreadth() const;
    bool showsTurnover() const;

Q_SIGNALS:
    void summariesChanged();
    void indicesChanged();
    void stripWidthChanged();
    void statusChanged();
    void asOfChanged();
    void summaryChanged();
    void nepseChanged();
    // Breadth, turnover or how many chips fit.
    void fillChanged();

private:
    void refresh();
    DeskStatusFill fill() const;
    void showChips();

    QPointer<MarketSummaryStream> m_summaries;
    QPointer<MarketIndexListStream> m_indices;
    QMetaObject::Connection m_summaryConnection;
    QMetaObject::Connection m_indicesConnection;
    double m_stripWidth = 0;

    std::optional<MarketSummary> m_summary;
    std::optional<MarketIndexModel> m_nepse;
    QList<MarketIndexModel> m_main;
    QString m_asOf;
    DeskStatusChips m_chips;
};

} // namespace tessaron

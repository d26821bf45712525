#pragma once

#include "features/home/sectorsource.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

#include <optional>

namespace tessaron {

namespace sectorpage {

// The chip's label: "NEPSE" for the NEPSE index, else the name without
// "Sub-Index", "SubIndex" or "Sub Index".
QString chipLabel(const MarketIndexModel &index);
// "+1.20%", "+0.00%", "-0.50%".
QString signedPercent(double percent);
// A percent signed from zero up by its point change: "+0.40%", "+0.00%", "-0.50%".
QString percentSignedByChange(double change, double percent);

// The four tabs: gainers, losers, turnover, volume.
inline constexpr int TabCount = SectorPageSource::ListCount;
QStringList headers(int tab);
// "No gainers for NEPSE", ...
QString emptyText(int tab, const QString &label);
// A tab's rows, "SN" from 1 in the order given.
QList<QStringList> localRows(int tab, const QList<StockModel> &stocks);
QList<QStringList> rankingRows(int tab, const QList<RankingEntry> &entries);

} // namespace sectorpage

// The sector page: the NEPSE index and the sector sub-indices as chips in the
// chosen order, the selected one's summary, and its gainers, losers, turnover
// and volume leaders, from the server's sector rankings for the sub-indices
// that have a ranking sector and from the live stock list otherwise. The
// selection and the chip order live as long as the page.
class SectorPageModel : public SectorPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(int sortOption READ sortOption WRITE setSortOption NOTIFY changed)
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY changed)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
    Q_PROPERTY(QString rankingSector READ rankingSector NOTIFY changed)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
public:
    explicit SectorPageModel(QObject *parent = nullptr);
    ~SectorPageModel() override;

    // "initial", "loading", "error" or "success": the stock list's state.
    const QString &status() const { return m_status; }
    const QString &subtitle() const { return m_subtitle; }
    QStringList sortOptions() const;
    int sortOption() const { return int(m_sortOption); }
    void setSortOption(int option);
    // Each chip: id, label, percent, rising, selected, nepse.
    const QVariantList &chips() const { return m_chips; }
    const QString &selectedLabel() const { return m_selectedLabel; }
    // Empty without a selected entry; else value, change, percent, rising, turnover.
    const QVariantMap &summary() const { return m_summary; }
    // The ranking sector's request value; empty for the local lists.
    QString rankingSector() const;
    // Each tab: state ("loading", "error", "empty" or "rows"), message, rows.
    const QVariantList &tabs() const { return m_tabs; }

    std::optional<qint64> selectedSubIndexId() const { return m_selectedSubIndexId; }

    // The chip at that position of `chips` was tapped.
    Q_INVOKABLE void selectChip(int position);
    // The failed ranking of one tab is asked for again.
    Q_INVOKABLE void retryTab(int tab);
    // Reloads the stock list after its failure.
    Q_INVOKABLE QCoro::QmlTask retry();
    // Restarts the stock list, the index lists and every sector ranking, then
    // ends after a fixed 500 ms.
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void recompute() override;

private:
    QVariantMap tabOf(int tab, const QList<StockModel> &stocks) const;

    std::optional<qint64> m_selectedSubIndexId;
    QString m_selectedLabel = QStringLiteral("NEPSE");
    SectorSortOption m_sortOption = SectorSortOption::changeHighest;
    QList<MarketIndexModel> m_entries;

    QString m_status = QStringLiteral("initial");
    QString m_subtitle;
    QVariantList m_chips;
    QVariantMap m_summary;
    QVariantList m_tabs;
};

} // namespace tessaron

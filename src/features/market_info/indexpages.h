#pragma once

#include "features/market_info/deskindexboard.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class MarketSummaryStream;

// The phone bodies of the market indices page and the sector heatmap, over
// the same figures as their desk bodies (deskindices::percentOf).
namespace indexpages {

// "+12.00", "+0.00", "-3.40": "+" from 0 up.
QString changeText(double change);
// "+5.00%", "+0.00%", "-0.25%".
QString percentText(double percent);
// An indices table's row: the name, value, change and percent texts.
QStringList tableRow(const MarketIndexModel &index);

// One heatmap card, its tones decided on the change itself.
struct Card {
    QString index;
    int id = 0;
    bool opens = false;
    // "gain" above 0, "neutral" at exactly 0, else "loss": the background.
    QString tone;
    bool rising = false;
    QString badge;
    // "rising", "falling" or "zero": the badge's fill.
    QString badgeTone;
    QString value;
    QString change;
    // Empty when the figure is 0 (its line is hidden).
    QString turnover;
    QString volume;
    QString transactions;
    bool operator==(const Card &) const = default;
    QVariantMap toVariant() const;
};
Card cardOf(const MarketIndexModel &index);

// "Live", "Live · <as of>", "Last session · <as of>" or "" without a label.
QString heatmapSubtitle(bool open, const std::optional<QString> &asOf);

} // namespace indexpages

// The market indices page: the NEPSE card and the two tables.
class MarketIndicesPhoneModel : public DeskIndexSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error", "empty" or "ready": the headline list's state.
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // "As of <summary's as-of>", or "".
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // {value, change, percent, previousClose, high, low} texts and rising.
    Q_PROPERTY(QVariantMap headline READ headline NOTIFY changed)
    Q_PROPERTY(QList<QStringList> indexRows READ indexRows NOTIFY changed)
    Q_PROPERTY(QList<QStringList> subRows READ subRows NOTIFY changed)
    // Per sub-index row: {index, id, opens}.
    Q_PROPERTY(QVariantList subTargets READ subTargets NOTIFY changed)
    // The sub indices' failure when none were ever read, else "": the table
    // then says so rather than standing empty.
    Q_PROPERTY(QString subError READ subError NOTIFY changed)
public:
    explicit MarketIndicesPhoneModel(QObject *parent = nullptr);
    ~MarketIndicesPhoneModel() override;

    const QString &status() const { return m_status; }
    const QString &error() const { return m_error; }
    const QString &subtitle() const { return m_subtitle; }
    const QVariantMap &headline() const { return m_headline; }
    const QList<QStringList> &indexRows() const { return m_indexRows; }
    const QList<QStringList> &subRows() const { return m_subRows; }
    const QVariantList &subTargets() const { return m_subTargets; }
    const QString &subError() const { return m_subError; }

    // "Retry": the headline list only.
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<MarketSummaryStream> m_summary;
    QString m_status = QStringLiteral("loading");
    QString m_error;
    QString m_subtitle;
    QVariantMap m_headline;
    QList<QStringList> m_indexRows;
    QList<QStringList> m_subRows;
    QString m_subError;
    QVariantList m_subTargets;
};

// The sector heatmap's cards under the chosen sort.
class SectorHeatmapPhoneModel : public DeskIndexSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sortOption READ sortOption WRITE setSortOption NOTIFY changed)
    // The six labels in option order.
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    // "error", "loading", "empty" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QVariantList mainCards READ mainCards NOTIFY changed)
    Q_PROPERTY(QVariantList subCards READ subCards NOTIFY changed)
public:
    explicit SectorHeatmapPhoneModel(QObject *parent = nullptr);
    ~SectorHeatmapPhoneModel() override;

    int sortOption() const { return int(m_option); }
    void setSortOption(int option);
    QStringList sortLabels() const;
    const QString &status() const { return m_status; }
    const QString &error() const { return m_error; }
    const QString &subtitle() const { return m_subtitle; }
    const QVariantList &mainCards() const { return m_mainCards; }
    const QVariantList &subCards() const { return m_subCards; }

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<MarketSummaryStream> m_summary;
    SectorSortOption m_option = SectorSortOption::changeHighest;
    QString m_status = QStringLiteral("loading");
    QString m_error;
    QString m_subtitle;
    QVariantList m_mainCards;
    QVariantList m_subCards;
};

} // namespace tessaron

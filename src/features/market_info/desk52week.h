#pragma once

#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "features/market_info/nepse52week.h"
#include "market/notifiers/computedvalue.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockNotifier;

// One stock of the desktop 52-week table; missing figures are undefined.
struct Desk52WeekRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QVariant ltp MEMBER ltp)
    Q_PROPERTY(QVariant high MEMBER high)
    Q_PROPERTY(QVariant low MEMBER low)
    Q_PROPERTY(QVariant fromHigh MEMBER fromHigh)
    Q_PROPERTY(QVariant fromLow MEMBER fromLow)
    Q_PROPERTY(QVariant rangePosition MEMBER rangePosition)
    Q_PROPERTY(bool nearHigh MEMBER nearHigh)
    Q_PROPERTY(bool nearLow MEMBER nearLow)
public:
    QString symbol;
    QString companyName;
    QVariant ltp; // absent or 0: none
    QVariant high;
    QVariant low;
    QVariant fromHigh;
    QVariant fromLow;
    QVariant rangePosition;
    // In the list's near-high and near-low views: the distances' colours.
    bool nearHigh = false;
    bool nearLow = false;

    static Desk52WeekRow of(const Nepse52WeekEntry &entry);
    bool operator==(const Desk52WeekRow &) const = default;
};

namespace desk52week {

// The optional columns that fit a table `width` wide, dropped from the
// range first, then "From low", then "From high".
struct Columns {
    bool fromHigh = false;
    bool fromLow = false;
    bool range = false;
    double scale = 1;
    bool wide = false;
};
Columns columns(double width);

// "12 stocks near 52W high", "1 stock at 52W low", "480 stocks".
QString headline(Nepse52WeekTab tab, int count);
QString label(Nepse52WeekTab tab);

// The list with each stock's LTP from the live list (`ltps`, by upper-cased
// symbol) where that has a price above zero: the list is loaded once and
// kept while the quick view beside it follows the quote, and the row, its
// range marker and the "At 52W" views go by the price the row shows. The
// highs, lows and distances stay as the list sent them.
Nepse52WeekResponse atLivePrices(Nepse52WeekResponse response, const QHash<QString, double> &ltps);

// The entries of a view under a sector ("" for all): only stocks that the
// stock list puts in exactly that sector.
QList<Nepse52WeekEntry> rows(const Nepse52WeekResponse &response, Nepse52WeekTab tab, const QString &sector,
    const QHash<QString, QString> &sectors);

} // namespace desk52week

// The desktop 52-week page's rows, views with their counts, sectors and
// columns for the table's width.
class Desk52WeekModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error" or "success".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(int view READ view WRITE setView NOTIFY changed)
    // The chosen sector as the stock list spells it; "" for all.
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY changed)
    // [{value, label, tone: "gain" | "loss" | "", count}]; counts once loaded.
    Q_PROPERTY(QVariantList views READ views NOTIFY changed)
    // [{value, label}] with "All" first; empty without a stock list.
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    // The list's day for the header, or "".
    Q_PROPERTY(QString asOf READ asOf NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY changed)
    Q_PROPERTY(bool fromHighShown READ fromHighShown NOTIFY changed)
    Q_PROPERTY(bool fromLowShown READ fromLowShown NOTIFY changed)
    Q_PROPERTY(bool rangeShown READ rangeShown NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
public:
    explicit Desk52WeekModel(QObject *parent = nullptr);
    ~Desk52WeekModel() override;

    const QString &status() const { return m_status; }
    int view() const { return int(m_view); }
    void setView(int view);
    const QString &sector() const { return m_sector; }
    void setSector(const QString &sector);
    const QVariantList &views() const { return m_views; }
    const QVariantList &sectors() const { return m_sectors; }
    const QString &title() const { return m_title; }
    const QString &caption() const { return m_caption; }
    const QString &asOf() const { return m_asOf; }
    GadgetList<Desk52WeekRow> *rows() { return &m_rows; }
    double tableWidth() const { return m_tableWidth; }
    void setTableWidth(double width);
    bool fromHighShown() const { return m_columns.fromHigh; }
    bool fromLowShown() const { return m_columns.fromLow; }
    bool rangeShown() const { return m_columns.range; }
    double scale() const { return m_columns.scale; }
    bool wide() const { return m_columns.wide; }

    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<Nepse52WeekNotifier> m_list;
    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<ComputedValue<QHash<QString, QString>>> m_symbolSectors;
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    QString m_status = QStringLiteral("loading");
    Nepse52WeekTab m_view = Nepse52WeekTab::all;
    QString m_sector;
    QVariantList m_views;
    QVariantList m_sectors;
    QString m_title;
    QString m_caption;
    QString m_asOf;
    GadgetList<Desk52WeekRow> m_rows {&Desk52WeekRow::symbol};
    std::optional<std::pair<Nepse52WeekTab, QString>> m_rowsFor; // the view and sector the rows answer
    double m_tableWidth = 0;
    desk52week::Columns m_columns;
};

} // namespace tessaron

#pragma once

#include "core/di/providerwatch.h"
#include "market/models/rankingchoices.h"
#include "market/models/rankingentry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

Q_MOC_INCLUDE("market/notifiers/rankingsproviders.h")

namespace tessaron {

class TopRankingsNotifier;
class TopTradersRangeNotifier;
class TopTradersSectorNotifier;

// The top traders page's five tabs: gainers, losers, turnover, volume and
// trades. An index from a link is clamped into them, never trusted.
namespace toptraders {

inline constexpr int TabCount = 5;

int clampTab(int index);
RankingType rankingType(int tab);

QString tabLabel(int tab); // "Top Gainers"
QString metricHeader(int tab); // "CH", "TURNOVER", "VOLUME", "TRADES"
QString emptyText(int tab); // "No top gainers data available"
// The metric cell of one entry: its change, turnover, volume or trades.
QString metricText(int tab, const RankingEntry &entry);
// The CH% cell: "3.50%" on the gainers and losers tabs, "+3.50%" elsewhere.
QString percentText(int tab, double percent);
// "SN", "SYM", the metric, "CH%", "LTP" of each entry; SN is its place as received.
QList<QStringList> rows(int tab, const QList<RankingEntry> &entries);

} // namespace toptraders

// The table of one top traders tab over its ranking: headers, rows and the
// tab's texts. A failed reload keeps the rows of the same period and sector;
// rows of another choice are never shown under the new one.
// QML: TopTradersTable { tab: 2; ranking: watch.value; range: r.value; sector: s.value }.
class TopTradersTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(tessaron::TopRankingsNotifier *ranking READ ranking WRITE setRanking NOTIFY rankingChanged)
    Q_PROPERTY(tessaron::TopTradersRangeNotifier *range READ range WRITE setRange NOTIFY choiceChanged)
    Q_PROPERTY(tessaron::TopTradersSectorNotifier *sector READ sector WRITE setSector NOTIFY choiceChanged)
    Q_PROPERTY(QString label READ label NOTIFY tabChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY tabChanged)
    Q_PROPERTY(QStringList headers READ headers NOTIFY tabChanged)
    Q_PROPERTY(QList<QStringList> rows READ rows NOTIFY rowsChanged)
public:
    explicit TopTradersTable(QObject *parent = nullptr);
    ~TopTradersTable() override;

    int tab() const { return m_tab; }
    void setTab(int tab);
    TopRankingsNotifier *ranking() const;
    void setRanking(TopRankingsNotifier *ranking);
    TopTradersRangeNotifier *range() const;
    void setRange(TopTradersRangeNotifier *range);
    TopTradersSectorNotifier *sector() const;
    void setSector(TopTradersSectorNotifier *sector);
    QString label() const { return toptraders::tabLabel(m_tab); }
    QString emptyText() const { return toptraders::emptyText(m_tab); }
    QStringList headers() const;
    QList<QStringList> rows() const { return m_rows; }

Q_SIGNALS:
    void tabChanged();
    void rankingChanged();
    void choiceChanged();
    void rowsChanged();

private:
    void rebuild();
    int m_tab = 0;
    std::optional<std::pair<TopTradersRange, TopTradersSector>> choice() const;

    QPointer<TopRankingsNotifier> m_ranking;
    QPointer<TopTradersRangeNotifier> m_range;
    QPointer<TopTradersSectorNotifier> m_sector;
    QMetaObject::Connection m_follow;
    QList<QStringList> m_rows;
    // The period and sector the shown rows were loaded for.
    std::optional<std::pair<TopTradersRange, TopTradersSector>> m_rowsChoice;
};

// QML: TopTradersRankingWatch { tab: 3 } gives the ranking of that tab (clamped).
class TopTradersRankingWatch : public ProviderWatchBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopRankingsNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
public:
    explicit TopTradersRankingWatch(QObject *parent = nullptr);
    TopRankingsNotifier *value() const;
    int tab() const { return m_tab.value_or(0); }
    void setTab(int tab);

Q_SIGNALS:
    void tabChanged();

private:
    std::optional<int> m_tab;
};

} // namespace tessaron

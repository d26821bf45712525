#pragma once

#include "features/models/rankingchoices.h"
#include "features/models/rankingentry.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("features/notifiers/rankingsproviders.h")

namespace tessaron {

class TopRankingsNotifier;

// The top traders page's five tabs: gainers, losers, turnover, volume and
// trades. An index from a link is clamped into them, never trusted.
namespace toptraders {

inline constexpr int TabCount = 5;

int clampTab(int index);
RankingType rankingType(int tab);
// The "CH%" cell: "3.50%" on the gainers and losers tabs, "+0.00%" on the others.
QString percentText(int tab, double percent);

QString tabLabel(int tab); // "Top Gainers"
QString metricHeader(int tab); // "CH", "TURNOVER", "VOLUME", "TRADES"
QString emptyText(int tab); // "No top gainers data available"
// The metric cell of one entry: its change, turnover, volume or trades.
QString metricText(int tab, const RankingEntry &entry);
// "SN", "SYM", the metric, "CH%", "LTP" of each entry; SN is its place as received.
QList<QStringList> rows(int tab, const QList<RankingEntry> &entries);

} // namespace toptraders

// The table of one top traders tab over its ranking: headers, rows and the
// tab's texts. QML: TopTradersTable { tab: 2; ranking: watch.value }.
class TopTradersTable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(tessaron::TopRankingsNotifier *ranking READ ranking WRITE setRanking NOTIFY rankingChanged)
    Q_PROPERTY(QString label READ label NOTIFY tabChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY tabChanged)
    Q_PROPERTY(QStringList headers READ headers NOTIFY tabChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    explicit TopTradersTable(QObject *parent = nullptr);
    ~TopTradersTable() override;

    int tab() const { return m_tab; }
    void setTab(int tab);
    TopRankingsNotifier *ranking() const;
    void setRanking(TopRankingsNotifier *ranking);
    QString label() const { return toptraders::tabLabel(m_tab); }
    QString emptyText() const { return toptraders::emptyText(m_tab); }
    QStringList headers() const;
    QVariantList rows() const { return m_rows; }

Q_SIGNALS:
    void tabChanged();
    void rankingChanged();
    void rowsChanged();

private:
    void rebuild();

    int m_tab = 0;
    QPointer<TopRankingsNotifier> m_ranking;
    QMetaObject::Connection m_follow;
    QVariantList m_rows;
};

} // namespace tessaron

#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "market/models/leaderrows.h"
#include "market/models/stockmodel.h"
#include "market/models/symbolchangeitem.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class MarketSummaryStream;

// The five boards of the home leader sliders, in slide order.
enum class LeaderboardKind { gainers, losers, turnover, volume, traded };

// One ranked row of a board's share picture.
struct LeaderboardShareRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString ltp MEMBER ltp)
    Q_PROPERTY(QString metric MEMBER metric)
public:
    int rank = 0;
    QString symbol;
    QString ltp;
    QString metric;
    bool operator==(const LeaderboardShareRow &) const = default;
};

namespace leaderboard {

inline constexpr int ShownRows = 10;

QString memberName(LeaderboardKind kind); // "gainers"
QString toString(LeaderboardKind kind); // "LeaderboardKind.gainers"
QString title(LeaderboardKind kind); // "Top Gainers"
QString subtitle(LeaderboardKind kind); // "Today's top movers up"
QString metricLabel(LeaderboardKind kind); // "CHANGE"
QString metricValue(LeaderboardKind kind, const StockModel &stock);
// The top traders tab the board's "View More >" opens.
int topTradersTab(LeaderboardKind kind);

// The first ten rows of a board, ranked from 1.
QList<LeaderboardShareRow> shareRows(LeaderboardKind kind, const QList<StockModel> &stocks);
// The plain-text table handed to the share sheet with the picture.
QString summary(LeaderboardKind kind, const QList<StockModel> &stocks, const QString &asOf, const QString &link);
// Changes whenever the picture would: the ranking, a shown metric or the as-of time.
QString signature(LeaderboardKind kind, const QList<StockModel> &stocks, const QString &asOf);

} // namespace leaderboard

// One board of the home sliders: its on-screen rows (the leader list's row
// type for the board, at most ten), and what sharing it needs. Rows of the
// turnover, volume and traded boards are empty while the stock list loads.
// A board with views follows its source only while one of them is shown: a
// change meanwhile (a live tick, a new summary) is noted and read once one is
// shown again; a board without views (read from code) follows at once.
class LeaderboardNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from LeaderboardWatch")
    Q_PROPERTY(int kind READ kindIndex CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString metricLabel READ metricLabel CONSTANT)
    Q_PROPERTY(int topTradersTab READ topTradersTab CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *shareRows READ shareRows CONSTANT)
    Q_PROPERTY(QString asOf READ asOf NOTIFY changed)
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed)
    Q_PROPERTY(QString signature READ signature NOTIFY changed)
public:
    // The board's stocks in provider order, and whether they are still loading.
    struct Source {
        QList<StockModel> stocks;
        bool loading = false;
    };
    using Read = std::function<Source()>;

    // The board reads `read` whenever update() is called; a null stream has no as-of time.
    LeaderboardNotifier(
        LeaderboardKind kind, Read read, std::shared_ptr<MarketSummaryStream> summaries, QObject *parent = nullptr);
    ~LeaderboardNotifier() override;

    LeaderboardKind kind() const { return m_kind; }
    int kindIndex() const { return static_cast<int>(m_kind); }
    QString title() const { return leaderboard::title(m_kind); }
    QString subtitle() const { return leaderboard::subtitle(m_kind); }
    QString metricLabel() const { return leaderboard::metricLabel(m_kind); }
    int topTradersTab() const { return leaderboard::topTradersTab(m_kind); }
    GadgetListModel *rows();
    GadgetListModel *shareRows() { return &m_shareRows; }
    QString asOf() const;
    QString shareText() const;
    QString signature() const { return leaderboard::signature(m_kind, m_source.stocks, asOf()); }

    // Its source changed: reads the board anew, or notes it while resting.
    void update();
    bool following() const { return m_views == 0 || m_shownViews > 0; }

    // A view's start and end, and it coming into or out of sight.
    void addView(bool shown);
    void removeView(bool shown);
    void setViewShown(bool shown);

Q_SIGNALS:
    void changed();

private:
    void readSource();
    void summaryChanged();
    void catchUp();

    LeaderboardKind m_kind;
    Read m_read;
    std::shared_ptr<MarketSummaryStream> m_summaries;
    Source m_source;
    GadgetList<SymbolChangeItem> m_changeRows {&SymbolChangeItem::symbol};
    GadgetList<TurnoverItem> m_turnoverRows {&TurnoverItem::symbol};
    GadgetList<VolumeItem> m_volumeRows {&VolumeItem::symbol};
    GadgetList<TradedItem> m_tradedRows {&TradedItem::symbol};
    GadgetList<LeaderboardShareRow> m_shareRows {&LeaderboardShareRow::symbol};
    int m_views = 0;
    int m_shownViews = 0;
    // A change came while no view was shown.
    bool m_behind = false;
};

inline QString providerKey(LeaderboardKind kind)
{
    return leaderboard::memberName(kind);
}

// One board per kind, following the leader lists and the market summary.
extern const ProviderFamily<LeaderboardNotifier, LeaderboardKind> leaderboardProvider;

// QML: LeaderboardWatch { kind: 0 } gives the gainers board (kinds in slide
// order); the watch is a view of its board, shown unless told otherwise.
class LeaderboardWatch : public ProviderWatchOf<LeaderboardNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::LeaderboardNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
public:
    explicit LeaderboardWatch(QObject *parent = nullptr);
    ~LeaderboardWatch() override;
    int kind() const { return m_kind.value_or(0); }
    void setKind(int kind);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

Q_SIGNALS:
    void kindChanged();
    void shownChanged();

private:
    void viewValue();

    std::optional<int> m_kind;
    bool m_shown = true;
    QPointer<LeaderboardNotifier> m_viewed;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::LeaderboardShareRow)

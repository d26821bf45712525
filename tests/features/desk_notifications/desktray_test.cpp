/*
 * Checks the menu, tooltip and click handling of DeskTray against a TrayIcon that records what it
 * is given. The TrayMenu and TrayToolTip tests call the static builders directly on hand-made
 * inputs, while the Tray fixture drives a DeskTray through hostCreated, update and hostDisposed
 * and reads what reached the icon. Clicks travel the other way: a test calls the listener that
 * DeskTray installed, and the hooks write the outcome into one ordered list, so a wrong order
 * fails as well as a wrong call.
 */
#include "features/desk_notifications/desktray.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

class RecordingTray final : public TrayIcon {
public:
    // The path is noted before the answer is given, so a refused icon counts in iconPaths too. The
    // retry test relies on that.
    bool setIcon(const QString &path) override
    {
        iconPaths.append(path);
        return iconWorks;
    }
    void setToolTip(const QString &text) override { toolTips.append(text); }
    void setMenu(const QList<TrayMenuItem> &items) override { menus.append(items); }
    void popUpMenu() override { ++popUps; }
    void setListener(Listener l) override { listener = std::move(l); }

    bool iconWorks = true;
    QStringList iconPaths;
    QStringList toolTips;
    QList<QList<TrayMenuItem>> menus;
    int popUps = 0;
    Listener listener;
};

MarketIndexModel index(const QString &name, const QString &key, double value, double change, double percent)
{
    MarketIndexModel m;
    m.index = name;
    m.key = key;
    m.currentValue = value;
    m.change = change;
    m.perChange = percent;
    return m;
}

StockModel stock(const QString &symbol, double ltp, double changePercent)
{
    StockModel s;
    s.symbol = symbol;
    s.ltp = ltp;
    s.changePercent = changePercent;
    return s;
}

// Flattens a menu to key=label strings, so a single comparison covers rows, keys and order. A row
// without a key, such as the market status, starts with the equals sign.
QStringList labels(const QList<TrayMenuItem> &items)
{
    QStringList out;
    for (const TrayMenuItem &item : items)
        out.append(item.kind == TrayMenuItem::Kind::Separator ? QStringLiteral("---") : item.key + '=' + item.label);
    return out;
}

TrayInputs board()
{
    TrayInputs in;
    // Listed out of display order, so the expected menu proves that rows are arranged and not just
    // passed through. The banking index is left out of that menu.
    in.indices = {index(QStringLiteral("Banking SubIndex"), QStringLiteral("BANKING"), 1500, 1, 0.1),
        index(QStringLiteral("Sensitive Float Index"), {}, 135.25, 1.6, 1.234),
        index(QStringLiteral("NEPSE Index"), QStringLiteral("NEPSE"), 1234567.891, 12.3, 0.53),
        index(QStringLiteral("Sensitive Index"), {}, 412.5, -0.8, -0.2),
        index(QStringLiteral("Float Index"), {}, 150.1, 0, 0)};
    in.summary = TrayMarketStatus {QStringLiteral("open"), QStringLiteral("2:45 PM")};
    in.signedIn = true;
    // Positions 2, 1, 3 put HIDCL first. UPPER has no price, no change and no entry in stocks,
    // which gives its lone dash.
    in.watchItems = {{QStringLiteral("NABIL"), 2, 500.0, 1.0}, {QStringLiteral("HIDCL"), 1, 210.0, -2.0},
        {QStringLiteral("UPPER"), 3, std::nullopt, std::nullopt}};
    // An ltp of 0 makes the menu keep the watch item's own 500.00 and +1.00% and ignore the 9
    // given here.
    in.stocks.insert(QStringLiteral("NABIL"), stock(QStringLiteral("NABIL"), 0, 9)); // no trade yet
    in.stocks.insert(QStringLiteral("HIDCL"), stock(QStringLiteral("HIDCL"), 1212.5, 3.456));
    return in;
}

// The tray is declared last and so destroyed first, while the icon and the fields its hooks
// capture still exist.
class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        hooks.focusWindow = [this] { calls.append(QStringLiteral("focus")); };
        // Reads the field on each call, so a test can change homeMounted after the tray is built.
        hooks.homeMounted = [this] { return homeMounted; };
        hooks.openSection = [this](const QString &path) { calls.append(path); };
        hooks.openStock = [this](const QString &symbol) { calls.append(QStringLiteral("stock ") + symbol); };
        tray = std::make_unique<DeskTray>(icon, hooks);
        tray->hostCreated();
    }

    RecordingTray icon;
    TrayHooks hooks;
    bool homeMounted = true;
    QStringList calls;
    std::unique_ptr<DeskTray> tray;
};

} // namespace

TEST(TrayMenu, ListsTheIndicesStatusAndWatchlistInOrder)
{
    // Digits are grouped the Indian way: 1234567.891 becomes 12,34,567.89. The NEPSE row shows
    // points and percent, the other indices percent alone, and a change of 0 has no sign.
    EXPECT_EQ(labels(DeskTray::menuFor(board())),
        (QStringList {QStringLiteral("nepse=NEPSE   12,34,567.89   +12.30 (+0.53%)"),
            QStringLiteral("index=Sensitive Index   412.50   -0.20%"),
            QStringLiteral("index=Float Index   150.10   0.00%"),
            QStringLiteral("index=Sensitive Float Index   135.25   +1.23%"), QStringLiteral("=Market open · 2:45 PM"),
            QStringLiteral("---"), QStringLiteral("watchlist=Watchlist"),
            QStringLiteral("stock:HIDCL=HIDCL   1,212.50   +3.46%"),
            QStringLiteral("stock:NABIL=NABIL   500.00   +1.00%"), QStringLiteral("stock:UPPER=UPPER   -"),
            QStringLiteral("---"), QStringLiteral("open=Open Tessaron")}));
    const QList<TrayMenuItem> items = DeskTray::menuFor(board());
    // Row 4 is the market status, which cannot be clicked; row 7 is the HIDCL stock row.
    EXPECT_TRUE(items[4].disabled);
    EXPECT_FALSE(items[7].disabled);
}

TEST(TrayMenu, EdgeCasesOfTheBoard)
{
    TrayInputs empty;
    EXPECT_EQ(
        labels(DeskTray::menuFor(empty)), (QStringList {QStringLiteral("---"), QStringLiteral("open=Open Tessaron")}));
    // Without a time the label loses the dot separator as well.
    empty.summary = TrayMarketStatus {QStringLiteral("closed"), {}};
    EXPECT_EQ(labels(DeskTray::menuFor(empty)).first(), QStringLiteral("=Market closed"));

    TrayInputs signedOut = board();
    signedOut.signedIn = false;
    EXPECT_FALSE(labels(DeskTray::menuFor(signedOut)).contains(QStringLiteral("watchlist=Watchlist")));

    TrayInputs many = board();
    many.watchItems.clear();
    // Added from position 12 down to 1, so the menu has to sort before it cuts to eight. Cutting
    // first would leave S12 to S5 instead of S1 to S8.
    for (int i = 12; i >= 1; --i)
        many.watchItems.append({QStringLiteral("S%1").arg(i), i, 10.0, std::nullopt});
    QStringList stocks = labels(DeskTray::menuFor(many)).filter(QStringLiteral("stock:"));
    ASSERT_EQ(stocks.size(), 8);
    EXPECT_TRUE(stocks.first().startsWith(QLatin1String("stock:S1=")));
    EXPECT_TRUE(stocks.last().startsWith(QLatin1String("stock:S8=")));
}

TEST(TrayToolTip, ShowsTheNepseValueWithItsDirection)
{
    // The arrow carries the sign, so -1.2 appears as 1.20% without a minus, and 0 gets neither
    // arrow nor sign.
    const std::pair<double, QString> cases[] = {{0.53, QStringLiteral("2,345.68 ▲0.53%")},
        {-1.2, QStringLiteral("2,345.68 ▼1.20%")}, {0, QStringLiteral("2,345.68 0.00%")}};
    for (const auto &[percent, text] : cases) {
        const MarketIndexModel nepse = index(QStringLiteral("NEPSE"), {}, 2345.678, 1, percent);
        EXPECT_EQ(DeskTray::indexText(&nepse), text);
    }
    EXPECT_EQ(DeskTray::indexText(nullptr), QString());
}

TEST_F(Tray, SendsTooltipAndMenuOnlyWhenTheirTextChanges)
{
    EXPECT_EQ(icon.iconPaths, QStringList {QLatin1String(DeskTray::IconFile)});
    tray->update({});
    EXPECT_EQ(icon.toolTips, QStringList {QStringLiteral("Tessaron")});
    TrayInputs in = board();
    tray->update(in);
    // The repeat must add nothing: both counts stay at two, one for the empty inputs and one for
    // the board.
    tray->update(in);
    EXPECT_EQ(icon.toolTips.size(), 2);
    EXPECT_EQ(icon.toolTips.last(), QStringLiteral("NEPSE 12,34,567.89 ▲0.53%"));
    EXPECT_EQ(icon.menus.size(), 2);

    // The HIDCL row becomes 1,213.00 but the tooltip holds only the NEPSE figures, so the menu
    // alone is sent again.
    in.stocks[QStringLiteral("HIDCL")].ltp = 1213; // a stock figure only
    tray->update(in);
    EXPECT_EQ(icon.toolTips.size(), 2);
    EXPECT_EQ(icon.menus.size(), 3);
}

TEST_F(Tray, WithoutAnIconNothingIsSentAndTheNextShellTriesAgain)
{
    RecordingTray broken;
    broken.iconWorks = false;
    DeskTray other(broken, hooks);
    other.hostCreated();
    other.update(board());
    EXPECT_TRUE(broken.toolTips.isEmpty());
    EXPECT_TRUE(broken.menus.isEmpty());
    broken.iconWorks = true;
    // A new host gives the icon its second attempt; iconPaths then holds the refused path and the
    // accepted one.
    other.hostDisposed();
    other.hostCreated();
    other.update(board());
    EXPECT_EQ(broken.iconPaths.size(), 2);
    EXPECT_EQ(broken.menus.size(), 1);
    other.hostCreated(); // ready: the icon is not set again
    EXPECT_EQ(broken.iconPaths.size(), 2);
}

TEST_F(Tray, ClicksFocusTheWindowAndOpenThePageOnceHomeIsShown)
{
    homeMounted = false;
    icon.listener.menuItemClicked(QStringLiteral("stock:NABIL"));
    EXPECT_EQ(calls, QStringList {QStringLiteral("focus")});

    homeMounted = true;
    calls.clear();
    // Focus comes first in each row. Both index keys lead to the same page, the text after
    // "stock:" is handed on as the symbol, and an empty key does no more than focus.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("nepse"), {QStringLiteral("focus"), QStringLiteral("/live-nepse")}},
        {QStringLiteral("index"), {QStringLiteral("focus"), QStringLiteral("/live-nepse")}},
        {QStringLiteral("stock:NABIL"), {QStringLiteral("focus"), QStringLiteral("stock NABIL")}},
        {QStringLiteral("watchlist"), {QStringLiteral("focus"), QStringLiteral("/watchlist")}},
        {QStringLiteral("open"), {QStringLiteral("focus")}},
        {QString(), {QStringLiteral("focus")}},
    };
    for (const auto &[key, expected] : cases) {
        calls.clear();
        icon.listener.menuItemClicked(key);
        EXPECT_EQ(calls, expected) << key.toStdString();
    }

    calls.clear();
    // The left button focuses the window and the right one opens the menu without focusing, so one
    // focus is left after both.
    icon.listener.leftButtonDown();
    icon.listener.rightButtonDown();
    EXPECT_EQ(calls, QStringList {QStringLiteral("focus")});
    EXPECT_EQ(icon.popUps, 1);
    // Disposal leaves the icon with an empty listener, so it no longer holds a callback into the
    // tray.
    tray->hostDisposed();
    EXPECT_FALSE(icon.listener.menuItemClicked);
}

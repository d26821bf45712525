/*
 * Runs a workspace store against a real preferences file in a temporary folder, with a hand-moved
 * clock and a replaceable user id. Saved text goes in under the user's key, the store turns it
 * into a book, changes go through the store's methods, and a save follows once 400 ms pass without
 * a further change. Tests therefore advance the clock before they look at the saved text.
 * Rebuilding the store over the same preferences stands for a new session. The tests at the end
 * need no store: they check pane copies, new ids and the split trees of the layouts directly.
 */
#include "core/storage/preferences.h"
#include "fakeclock.h"
#include "features/workspace/workspacestore.h"
#include "features/workspace/wssplitmath.h"
#include "logcapture.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tessaron;
using namespace tessaron::test;
using namespace std::chrono_literals;

namespace {

// Both keys end in the user id the fixture starts with, so a test that switches uid to u2 works
// with other keys than these.
const QString savedKey = QStringLiteral("desk_workspaces_v1_u1");
const QString backupKey = QStringLiteral("desk_workspaces_unreadable_v1_u1");
const QString readWarning = QStringLiteral("Workspace: could not read saved layout: ");

// The order of the fields matters. Members are destroyed in reverse, and a store that goes with a
// pending change still writes it, so the preferences, the clock and the user id are declared
// before the store and outlive it.
class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefs = std::make_unique<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
        make();
    }

    // The lambda reads uid at the time of the call, so a test can change the user under a living
    // store by assigning uid. The new store is built before the old one is destroyed, but it reads
    // nothing until ensureLoaded, so a save flushed by the old store is already in place by then.
    void make()
    {
        store = std::make_unique<DeskWorkspaceNotifier>(*prefs, clock, [this] { return uid; });
    }

    // The text must be stored before ensureLoaded runs, because a store that has loaded for a user
    // does not read again for the same one. This helper therefore takes effect on a fresh store.
    void load(const QString &saved)
    {
        prefs->setValue(savedKey, saved);
        store->ensureLoaded();
    }

    // Reads the key of u1 whatever uid holds now. A missing key comes out as an empty string, so
    // tests that must tell the two apart ask prefs->contains instead.
    QString saved() const { return prefs->value(savedKey).toString(); }

    // Refers into the store's book, so a test that compares a pane or a book before and after a
    // change has to copy it first.
    const Workspace &active() const { return store->book().active(); }

    QTemporaryDir dir;
    std::unique_ptr<Preferences> prefs;
    FakeClock clock;
    QString uid = QStringLiteral("u1");
    std::unique_ptr<DeskWorkspaceNotifier> store;
    LogCapture log;
};

// Recognises the book that stands in when nothing usable is saved: one grid4 workspace with a
// NEPSE chart and three pages, the first three panes linked green. Its id is not compared with a
// constant; the active id just has to name that workspace.
bool isStarter(const WsBook &book)
{
    // Has to come before front(), which must not be called on an empty list.
    if (book.items.size() != 1)
        return false;
    const Workspace &w = book.items.front();
    // The pane count is tested ahead of the indexing, so a book with fewer panes gives false
    // instead of reading past the end.
    return w.name == QLatin1String("Market") && w.layout == WsLayout::grid4 && w.panes.size() == 4
        && w.panes[0].kind == WsPaneKind::chart && w.panes[0].symbol == QLatin1String("NEPSE")
        && w.panes[0].link == WsLink::green && w.panes[1].location == QStringLiteral("/watchlist")
        && w.panes[1].link == WsLink::green && w.panes[2].location == QStringLiteral("/live-nepse")
        && w.panes[2].link == WsLink::green && w.panes[3].location == QStringLiteral("/market-heatmap")
        && w.panes[3].link == WsLink::none && book.activeId == w.id;
}

// The fields go directly in front of the panes key, so they must be empty or end with a comma:
// "name":3, gives {"id":"w1","name":3,"panes":[]}. The two-argument arg() fills both places in one
// pass, so a percent sign inside the fields is not expanded again.
QString oneWorkspace(const QString &workspaceFields, const QString &panes = QStringLiteral("[]"))
{
    return QStringLiteral(R"({"active":"w1","items":[{"id":"w1",%1"panes":%2}]})").arg(workspaceFields, panes);
}

// Here the fields are the whole content of the pane object and take no trailing comma. The layout
// is single, so this one pane fills it and no padding pane gets in the way of the checks.
QString onePane(const QString &paneFields)
{
    return oneWorkspace(QStringLiteral(R"("layout":"single",)"), QStringLiteral("[{%1}]").arg(paneFields));
}

// The two flags are independent. A JSON array is kept aside without a warning, while a numeric
// active id is warned about without a backup, because the rest of that book is still used.
struct ReadCase {
    const char *name;
    // A null string means that no text is stored at all, which differs from storing an empty one.
    QString saved;
    std::function<bool(const WsBook &)> holds;
    bool warns;
    bool backedUp;
};

// Three outcomes are told apart: a value that is replaced by a default, a text given up for the
// starter book, and a text that is also copied to the backup key. An unknown word falls back
// quietly, but a wrong JSON type in a name, id, symbol, location, title or linked field gives up
// the whole book.
TEST_F(Store, SavedTextsReadAsDocumentedAndWhatCannotBeReadIsKeptAside)
{
    // The case with nothing saved has to stay first. The loop does not remove the saved key
    // between rounds, so later in the list it would read the text of the case before it.
    const QList<ReadCase> cases {
        {"nothing saved", QString(), isStarter, false, false},
        {"a JSON array", QStringLiteral("[1,2]"), isStarter, false, true},
        {"the JSON null", QStringLiteral("null"), isStarter, false, false},
        {"not JSON", QStringLiteral("{\"items\":["), isStarter, true, true},
        {"empty panes in three columns", oneWorkspace(QStringLiteral(R"("layout":"cols3",)")),
            [](const WsBook &b) {
                // The saved pane list is empty, so all three panes come from padding the layout to
                // its pane count.
                const Workspace &w = b.items.front();
                return w.layout == WsLayout::cols3 && w.panes.size() == 3
                    && std::all_of(w.panes.begin(), w.panes.end(),
                        [](const WsPane &p) { return p.kind == WsPaneKind::page && !p.location; });
            },
            false, false},
        {"unknown layout", oneWorkspace(QStringLiteral(R"("layout":"grid9",)")),
            [](const WsBook &b) {
                // An unknown layout name becomes grid4, and the panes are then padded for that
                // layout, to four.
                return b.items.front().layout == WsLayout::grid4 && b.items.front().panes.size() == 4;
            },
            false, false},
        {"capitalised line style, unknown range, empty symbol",
            onePane(QStringLiteral(R"("kind":"chart","symbol":"","tf":"1D","style":"Line","link":"teal")")),
            [](const WsBook &b) {
                // Names are compared exactly: "Line" is not line and falls back to candle, "1D"
                // becomes oneDay, and "teal" becomes no link. The saved pane has no id, so it must
                // have been given one.
                const WsPane &p = b.items.front().panes.front();
                return p.kind == WsPaneKind::chart && p.style == ChartStyle::candle
                    && p.timeframe == ChartTimeframe::oneDay && p.symbol == QLatin1String("NEPSE")
                    && p.link == WsLink::none && !p.id.isEmpty();
            },
            false, false},
        {"symbol taken unchanged", onePane(QStringLiteral(R"("kind":"chart","symbol":" nabil ","tf":"sixMonths")")),
            [](const WsBook &b) {
                // Only an empty symbol is replaced. The spaces and the lower case in this one come
                // back as they were saved.
                const WsPane &p = b.items.front().panes.front();
                return p.symbol == QLatin1String(" nabil ") && p.timeframe == ChartTimeframe::sixMonths;
            },
            false, false},
        {"ratios keep numbers only",
            oneWorkspace(QStringLiteral(R"("layout":"cols2","ratios":{"cols2/r":[0.25,1,"x"],"grid4/r":["a"]},)")),
            [](const WsBook &b) {
                // The text "x" drops out and leaves 0.25 and 1, while grid4/r holds no number at
                // all and loses its whole entry.
                return b.items.front().ratios == WsRatios {{QStringLiteral("cols2/r"), {0.25, 1.0}}};
            },
            false, false},
        {"blank name", oneWorkspace(QStringLiteral(R"("name":"   ","layout":"single",)")),
            [](const WsBook &b) { return b.items.front().name == QLatin1String("Workspace"); }, false, false},
        {"unknown active id",
            QStringLiteral(R"({"active":"zz","items":[{"id":"a","layout":"single"},{"id":"b","layout":"single"}]})"),
            [](const WsBook &b) { return b.items.size() == 2 && b.activeId == QLatin1String("a"); }, false, false},
        {"active is a number",
            QStringLiteral(R"({"active":7,"items":[{"id":"a","layout":"single"},{"id":"b","layout":"single"}]})"),
            [](const WsBook &b) { return b.items.size() == 2 && b.activeId == QLatin1String("a"); }, true, false},
        {"stored active kept",
            QStringLiteral(R"({"active":"b","items":[{"id":"a","layout":"single"},5,{"id":"b","layout":"single"}]})"),
            [](const WsBook &b) { return b.items.size() == 2 && b.activeId == QLatin1String("b"); }, false, false},
        {"workspace name is a number", oneWorkspace(QStringLiteral(R"("name":3,)")), isStarter, true, true},
        {"linked is text", oneWorkspace(QStringLiteral(R"("linked":"yes",)")), isStarter, true, true},
        {"workspace id is a number", QStringLiteral(R"({"items":[{"id":1}]})"), isStarter, true, true},
        {"pane symbol is a number", onePane(QStringLiteral(R"("symbol":5)")), isStarter, true, true},
        {"pane location is an object", onePane(QStringLiteral(R"("loc":{})")), isStarter, true, true},
        {"pane title is true", onePane(QStringLiteral(R"("title":true)")), isStarter, true, true},
        {"pane id is an array", onePane(QStringLiteral(R"("id":[])")), isStarter, true, true},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences are shared by all rounds, so a backup left by an earlier case would
        // otherwise count for this one.
        prefs->remove(backupKey);
        log.warnings.clear();
        log.lines.clear();
        // A fresh store is needed in each round, since one that has loaded for u1 would keep its
        // book and ignore the new text.
        make();
        if (!c.saved.isNull())
            load(c.saved);
        else
            store->ensureLoaded();
        // Holds for the failed reads too: falling back to the starter book counts as loaded.
        EXPECT_TRUE(store->book().loaded);
        EXPECT_TRUE(c.holds(store->book()));
        EXPECT_EQ(log.count(readWarning), c.warns ? 1 : 0) << log.warnings.join(u'\n').toStdString();
        EXPECT_EQ(prefs->contains(backupKey), c.backedUp);
        if (c.backedUp) {
            EXPECT_EQ(prefs->value(backupKey).toString(), c.saved);
        }
        // A loaded book is not written back until it changes.
        clock.advance(1s);
        // One second is well past the 400 ms save delay, so a save started by the load would show
        // here. With nothing saved, the null string of the case equals the empty value read back.
        EXPECT_EQ(prefs->value(savedKey).toString(), c.saved);
    }
}

// The rename starts a save that overwrites the unreadable text under its own key. From then on the
// backup key holds the one remaining copy, which must match the original character for character.
TEST_F(Store, AnUnreadableTextSurvivesTheSaveOfTheStarterThatReplacesIt)
{
    const QString unreadable = oneWorkspace(QStringLiteral(R"("name":3,)"));
    load(unreadable);
    store->rename(active().id, QStringLiteral("Mine"));
    clock.advance(400ms);
    EXPECT_TRUE(saved().contains(QLatin1String("\"Mine\"")));
    EXPECT_EQ(prefs->value(backupKey).toString(), unreadable);
}

TEST_F(Store, TheSavedTextKeepsItsKeyOrderAndReadsBackEqual)
{
    store->ensureLoaded();
    store->setRatios(QStringLiteral("grid4/r"), {0.3, 0.7});
    // updatePane hands over the current pane and puts the returned one in its place. The quotes in
    // the symbol check that the text is escaped on the way out and restored on the way in.
    store->updatePane(active().panes[0].id, [](const WsPane &p) {
        return p.copyWith(QStringLiteral("NABIL \"x\""), ChartTimeframe::threeMonths, ChartStyle::line);
    });
    store->setLinked(false);
    clock.advance(400ms);
    const QString text = saved();
    // Gives the first place a key occurs. The book holds one workspace whose own fields up to the
    // panes key are written ahead of its panes, so the first hits for id and name belong to the
    // workspace.
    const auto at = [&](const char *key) { return text.indexOf(QLatin1String(key)); };
    EXPECT_LT(at("\"active\""), at("\"items\""));
    EXPECT_LT(at("\"id\":\"w"), at("\"name\""));
    EXPECT_LT(at("\"name\""), at("\"layout\""));
    EXPECT_LT(at("\"layout\""), at("\"ratios\""));
    EXPECT_LT(at("\"ratios\""), at("\"panes\""));
    EXPECT_LT(at("\"panes\""), at("\"linked\":false"));
    EXPECT_TRUE(text.contains(QLatin1String(R"("tf":"threeMonths","style":"line","link":"green")")));
    EXPECT_TRUE(text.contains(QLatin1String(R"("loc":"/watchlist","title":"Watchlist","link":"green")")));
    EXPECT_TRUE(text.contains(QLatin1String(R"("grid4/r":[0.3,0.7])")));
    EXPECT_FALSE(text.contains(QLatin1String("\"loc\":null")));

    // Has to be a copy, because make() destroys the store that owns the book.
    const WsBook written = store->book();
    make();
    store->ensureLoaded();
    EXPECT_EQ(store->book().items, written.items);
    EXPECT_EQ(store->book().activeId, written.activeId);
}

// What a user set up (a split moved, charts linked by colour) comes back from
// the preferences file after the program ends and starts again, and the links
// work on the book read back.
TEST_F(Store, ASplitLinkedWorkspaceReadsBackAfterARestartFromItsFile)
{
    store->ensureLoaded();
    // The four starter panes stay. The first three fill this layout: one large on the left and two
    // in the split on the right.
    store->setLayout(WsLayout::bigLeft);
    store->setRatios(QStringLiteral("bigLeft/r"), {0.7, 0.3});
    // The key is a path through the split tree: r is the root and r.1 the split in its second
    // child. The fractions read at the end of this test come from these two entries.
    store->setRatios(QStringLiteral("bigLeft/r.1"), {0.25, 0.75});
    // Opening a chart gives the pane a new id. The ids in this copy serve the openChartIn calls,
    // while setPaneLink has to look the id up again in the live book.
    const QList<WsPane> panes = active().panes;
    store->openChartIn(panes[1].id, QStringLiteral("DEUBL"));
    store->setPaneLink(active().panes[1].id, QStringLiteral("blue"));
    store->openChartIn(panes[2].id, QStringLiteral("SAGBL"));
    store->setPaneLink(active().panes[2].id, QStringLiteral("blue"));
    clock.advance(400ms);
    const WsBook written = store->book();

    // The program ends: the store, then the file's reader, go.
    store.reset();
    // Rebuilding the reader as well makes the values come from the file and not from what the old
    // object still held in memory. The store had to go first, since it works on this object.
    prefs.reset();
    prefs = std::make_unique<Preferences>(dir.filePath(QStringLiteral("prefs.ini")));
    make();
    store->ensureLoaded();
    ASSERT_TRUE(store->loaded());
    EXPECT_EQ(store->book().items, written.items);
    EXPECT_EQ(store->book().activeId, written.activeId);
    EXPECT_TRUE(active().linked);

    // The grid splits as the user left it.
    const QVariantMap root = wsArrangementTree(active().layout, false, active().ratios);
    // The false argument asks for the normal arrangement, not the two-column one.
    EXPECT_EQ(root.value(QStringLiteral("fractions")).toList(), (QVariantList {0.7, 0.3}));
    const QVariantMap right = root.value(QStringLiteral("children")).toList().at(1).toMap();
    EXPECT_EQ(right.value(QStringLiteral("fractions")).toList(), (QVariantList {0.25, 0.75}));

    // A symbol published for blue reaches both blue charts and no other pane.
    store->publish(WsLink::blue, QStringLiteral("PHEBL"));
    EXPECT_EQ(active().panes[1].symbol, QLatin1String("PHEBL"));
    EXPECT_EQ(active().panes[2].symbol, QLatin1String("PHEBL"));
    EXPECT_EQ(active().panes[0].symbol, QLatin1String("NEPSE"));
}

// Every change starts the 400 ms wait over. The tenth rename happens at 270 ms and the loop ends
// at 300 ms, so the write is due at 670 ms: a step of 369 ms stops at 669 ms with nothing stored,
// and 1 ms more brings the write.
TEST_F(Store, TenChangesWithinTheDelayMakeOneWriteOfTheLastState)
{
    store->ensureLoaded();
    const QString id = active().id;
    for (int i = 1; i <= 10; ++i) {
        store->rename(id, QStringLiteral("Name %1").arg(i));
        clock.advance(30ms);
    }
    // The first change would have been written at 400 ms: nothing is yet.
    clock.advance(400ms - 30ms - 1ms);
    EXPECT_FALSE(prefs->contains(savedKey));
    clock.advance(1ms);
    EXPECT_TRUE(saved().contains(QLatin1String("\"Name 10\"")));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// A save the store cannot write is logged; the book in memory stays as
// changed and nothing is retried.
TEST_F(Store, ASaveThatCannotBeWrittenIsLoggedAndTheBookStays)
{
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    // Opening for writing creates the file, which is all the test needs from it.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store works on the preferences object that is about to be replaced, so it must be gone
    // before the assignment destroys that object.
    store.reset();
    // A folder where a file is: the settings file can never be made.
    prefs = std::make_unique<Preferences>(dir.filePath(QStringLiteral("blocker/prefs.ini")));
    make();
    store->ensureLoaded();
    store->rename(active().id, QStringLiteral("Renamed"));
    clock.advance(400ms);
    EXPECT_EQ(log.count(QStringLiteral("Workspace: could not save layout: ")), 1)
        << log.warnings.join(u'\n').toStdString();
    EXPECT_EQ(active().name, QStringLiteral("Renamed"));
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// The clock is not advanced here, so the write can come only from the destruction of the store. It
// goes to the key of the user the book was loaded for, although uid already names another one;
// otherwise one user's layout would land in the other's settings.
TEST_F(Store, APendingTextIsWrittenWhenTheStoreGoesAndUnderTheLoadedUser)
{
    store->ensureLoaded();
    uid = QStringLiteral("u2"); // signed in as another since the load
    store->rename(active().id, QStringLiteral("Kept"));
    store.reset();
    EXPECT_TRUE(saved().contains(QLatin1String("\"Kept\"")));
    EXPECT_FALSE(prefs->contains(QStringLiteral("desk_workspaces_v1_u2")));
}

// The user id decides whether ensureLoaded reads. A repeated call for u1 must not throw away the
// unsaved rename, while u2 has nothing saved and gets the starter book.
TEST_F(Store, LoadingAgainReadsOnlyForAnotherUser)
{
    load(QStringLiteral(R"({"items":[{"id":"a","name":"First","layout":"single"}]})"));
    store->rename(QStringLiteral("a"), QStringLiteral("Edited"));
    store->ensureLoaded(); // same user: the book in memory stays
    EXPECT_EQ(active().name, QLatin1String("Edited"));
    uid = QStringLiteral("u2");
    store->ensureLoaded();
    EXPECT_TRUE(isStarter(store->book()));
}

TEST_F(Store, AddDuplicateCloseRenameAndSelect)
{
    load(QStringLiteral(R"({"items":[{"id":"a","name":"Market"},{"id":"b","name":"Workspace 2"}]})"));
    store->add();
    ASSERT_EQ(store->book().items.size(), 3);
    EXPECT_EQ(active().name, QLatin1String("Workspace 3"));
    EXPECT_EQ(active().layout, WsLayout::cols2);
    EXPECT_EQ(active().panes.size(), 2);

    // The copy goes directly behind its source and becomes the active workspace.
    store->duplicate(QStringLiteral("a"));
    const auto &items = store->book().items;
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].name, QLatin1String("Market copy"));
    EXPECT_EQ(active().id, items[1].id);
    ASSERT_EQ(items[1].panes.size(), items[0].panes.size());
    for (int i = 0; i < items[0].panes.size(); ++i) {
        // Pane methods find their pane by id, so a copy that shared ids with its source could not
        // be addressed apart from it.
        EXPECT_NE(items[1].panes[i].id, items[0].panes[i].id);
        EXPECT_EQ(items[1].panes[i].copyWith().symbol, items[0].panes[i].symbol);
        EXPECT_EQ(items[1].panes[i].location, items[0].panes[i].location);
    }

    // The book now holds Market, its copy, Workspace 2 and Workspace 3. The closes below take away
    // Market, Workspace 2 and the copy, so Workspace 3 is the one that cannot be closed and gets
    // renamed.
    store->select(QStringLiteral("a"));
    store->close(QStringLiteral("a")); // the active first: the new first becomes active
    EXPECT_EQ(active().name, QLatin1String("Market copy"));
    store->close(QStringLiteral("b")); // another one: the active stays
    EXPECT_EQ(active().name, QLatin1String("Market copy"));
    store->close(active().id); // the active last of two: the one before
    ASSERT_EQ(store->book().items.size(), 1);
    store->close(active().id); // the only one stays
    EXPECT_EQ(store->book().items.size(), 1);

    // A blank name leaves the old one in place here, unlike a blank name in a saved text, which
    // reads as "Workspace". Other names are stored without their outer spaces.
    store->rename(active().id, QStringLiteral("   "));
    EXPECT_EQ(active().name, QLatin1String("Workspace 3"));
    store->rename(active().id, QStringLiteral("  Trading  "));
    EXPECT_EQ(active().name, QLatin1String("Trading"));
}

// The pane list can be longer than the layout shows. Going from four panes to cols2 keeps all
// four, grid6 adds two empty pages, and single shows one while the list stays at six, so a larger
// layout brings the hidden panes back.
TEST_F(Store, LayoutsNeverDropPanesAndPadWithEmptyPages)
{
    store->ensureLoaded();
    store->setLayout(WsLayout::cols2);
    EXPECT_EQ(active().panes.size(), 4);
    store->setLayout(WsLayout::grid6);
    ASSERT_EQ(active().panes.size(), 6);
    EXPECT_EQ(active().panes[3].location, QStringLiteral("/market-heatmap"));
    EXPECT_FALSE(active().panes[5].location);
    store->setLayout(WsLayout::single);
    EXPECT_EQ(active().visiblePanes().size(), 1);
    EXPECT_EQ(active().panes.size(), 6);
}

TEST_F(Store, PublishReachesChartPanesOfTheColourOnlyWhileLinked)
{
    store->ensureLoaded();
    store->setLayout(WsLayout::grid6);
    // A copy taken after the switch to grid6, which added panes 4 and 5. The starter supplies the
    // rest: a green chart, two green pages and a page with no link.
    const QList<WsPane> panes = active().panes;
    store->replacePane(panes[4].id, WsPane::chart(QStringLiteral("NABIL"), WsLink::blue));
    store->replacePane(panes[5].id, WsPane::chart(QStringLiteral("ADBL"), WsLink::green));
    clock.advance(1s);

    store->setLinked(false);
    clock.advance(1s);
    const QString before = saved();
    store->publish(WsLink::green, QStringLiteral("HIDCL"));
    EXPECT_EQ(active().panes[0].symbol, QLatin1String("NEPSE"));

    store->setLinked(true);
    store->publish(WsLink::green, QStringLiteral("HIDCL"));
    EXPECT_EQ(active().panes[0].symbol, QLatin1String("HIDCL"));
    EXPECT_EQ(active().panes[5].symbol, QLatin1String("HIDCL"));
    EXPECT_EQ(active().panes[4].symbol, QLatin1String("NABIL"));
    // This pane is linked green as well, but it is a page, so the published symbol passes it by.
    EXPECT_EQ(active().panes[1].symbol, QLatin1String("NEPSE")); // a page pane
    clock.advance(1s);

    const QString after = saved();
    EXPECT_NE(after, before);
    int commits = 0;
    // Connected after the earlier changes, so the count covers just the two calls that follow. The
    // first repeats a symbol the green charts already show and the second names no colour; neither
    // may signal a change or start a save.
    QObject::connect(store.get(), &DeskWorkspaceNotifier::bookChanged, [&] { ++commits; });
    store->publish(WsLink::green, QStringLiteral("HIDCL"));
    store->publish(WsLink::none, QStringLiteral("X"));
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// Charting and clearing both put a new pane with a new id in the old place and carry the link
// over. An id held from before either call no longer names the pane.
TEST_F(Store, ClearingAndChartingAPaneKeepItsLink)
{
    store->ensureLoaded();
    const WsPane watchlist = active().panes[1];
    store->openChartIn(watchlist.id, QStringLiteral("NABIL"));
    const WsPane chart = active().panes[1];
    EXPECT_EQ(chart.kind, WsPaneKind::chart);
    EXPECT_EQ(chart.symbol, QLatin1String("NABIL"));
    EXPECT_EQ(chart.link, WsLink::green);
    EXPECT_NE(chart.id, watchlist.id);

    // The arguments are symbol, timeframe, style, location, title and link. A bare {} keeps the
    // value, so this changes the link alone.
    store->updatePane(chart.id, [](const WsPane &p) { return p.copyWith({}, {}, {}, {}, {}, WsLink::blue); });
    store->clearPane(chart.id);
    const WsPane cleared = active().panes[1];
    EXPECT_EQ(cleared.kind, WsPaneKind::page);
    EXPECT_FALSE(cleared.location);
    EXPECT_EQ(cleared.link, WsLink::blue);
    EXPECT_NE(cleared.id, chart.id);
}

TEST_F(Store, RatioListsWithANegativeOrNonFiniteFractionAreNotKept)
{
    store->ensureLoaded();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The first list adds up to 1, so checking the sum would not reject it. NaN compares false
    // with every number and infinity is not negative, so a test for values below zero would let
    // both through.
    for (const QList<double> &bad : QList<QList<double>> {{-0.1, 1.1}, {nan, 0.5}, {inf, 0.5}}) {
        store->setRatios(QStringLiteral("grid4/r"), bad);
        EXPECT_TRUE(active().ratios.isEmpty());
    }
    store->setRatios(QStringLiteral("grid4/r"), {0.4, 0.6});
    // A reset applies to exactly the key it is given: removing the child split r.0 leaves the
    // entry of its parent r alone.
    store->resetRatios(QStringLiteral("grid4/r.0"));
    EXPECT_EQ(active().ratios.value(QStringLiteral("grid4/r")), (QList<double> {0.4, 0.6}));
    store->resetRatios(QStringLiteral("grid4/r"));
    EXPECT_TRUE(active().ratios.isEmpty());
}

TEST(WorkspaceModel, CopyWithTellsClearingFromKeepingAndIdsDiffer)
{
    const WsPane pane = WsPane::page(QStringLiteral("/news"), QStringLiteral("News"), WsLink::orange);
    EXPECT_EQ(pane.copyWith().location, QStringLiteral("/news"));
    // A bare {} means "keep", whereas an explicit empty optional means "set to nothing". That is
    // how a location or a title can be cleared without a method of its own.
    EXPECT_FALSE(pane.copyWith({}, {}, {}, std::optional<QString> {}).location);
    EXPECT_EQ(pane.copyWith({}, {}, {}, {}, std::optional<QString> {}).location, QStringLiteral("/news"));
    EXPECT_FALSE(pane.copyWith({}, {}, {}, {}, std::optional<QString> {}).title);
    QSet<QString> ids;
    for (int i = 0; i < 200; ++i)
        ids.insert(wsNewId(QStringLiteral("p")));
    EXPECT_EQ(ids.size(), 200);
}

TEST(WorkspaceModel, ArrangementsAndTheirDefaultFractions)
{
    struct Case {
        WsLayout layout;
        bool twoColumn;
        QString name;
        QList<double> root;
    };
    // The two-column form changes the name of grid6 but not that of grid4, which already has two
    // columns.
    const QList<Case> cases {
        {WsLayout::bigLeft, false, QStringLiteral("bigLeft"), {0.6, 0.4}},
        {WsLayout::grid6, false, QStringLiteral("grid6"), {0.5, 0.5}},
        {WsLayout::grid6, true, QStringLiteral("grid6-2col"), {0.5, 0.5}},
        {WsLayout::cols3, false, QStringLiteral("cols3"), {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {WsLayout::grid4, true, QStringLiteral("grid4"), {0.5, 0.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(wsArrangementName(c.layout, c.twoColumn), c.name);
        const QList<double> root = wsArrangement(c.layout, c.twoColumn).defaultRatios();
        // Stops the test on a length mismatch, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(root.size(), c.root.size());
        for (int i = 0; i < root.size(); ++i)
            EXPECT_DOUBLE_EQ(root[i], c.root[i]);
    }
    // Every visible pane of a layout is a leaf exactly once.
    for (const WsLayout layout : wsLayouts()) {
        for (const bool two : {false, true}) {
            QList<int> leaves;
            // Held in a std::function so that the lambda can call itself by name for the children
            // of a split.
            std::function<void(const WsSplit &)> walk = [&](const WsSplit &node) {
                if (node.isLeaf())
                    leaves << node.pane;
                for (const WsSplit &child : node.children)
                    walk(child);
            };
            walk(wsArrangement(layout, two));
            std::sort(leaves.begin(), leaves.end());
            // The sorted leaves must equal 0 up to the pane count minus one, for grid4 0, 1, 2, 3.
            // A pane that is missing, repeated or out of range makes the lists differ.
            QList<int> expected;
            for (int i = 0; i < wsLayoutPaneCount(layout); ++i)
                expected << i;
            EXPECT_EQ(leaves, expected) << wsLayoutName(layout).toStdString();
        }
    }
    // Layout and link names are matched with their exact case. Anything else becomes grid4 or no
    // link, the same fallbacks a saved text gets.
    EXPECT_EQ(wsLayoutFromName(QStringLiteral("Grid6")), WsLayout::grid4);
    EXPECT_EQ(wsLinkFromName(QStringLiteral("Blue")), WsLink::none);
}

} // namespace

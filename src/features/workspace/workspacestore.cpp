/*
 * Keeps one user's book of workspaces in memory, hands it to QML as plain maps and lists, and
 * stores it as JSON text in the preferences under a key ending in the user id. An edit builds a
 * changed copy of the book and passes it to commit(), which swaps it in, signals bookChanged and
 * queues the text for a delayed write(). ensureLoaded() has to run before the first edit and again
 * after the user changes: until then the book is a starter, or still the previous user's.
 */
#include "features/workspace/workspacestore.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseproviders.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "features/workspace/wssplitmath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <cmath>

namespace tessaron {

namespace {

// Flattens a pane to the names QML reads. A kind other than chart becomes "page" and a style other
// than line becomes "candle". An absent location or title becomes an invalid QVariant, so QML can
// tell it from an empty text.
QVariantMap paneMap(const WsPane &pane)
{
    return {{QStringLiteral("id"), pane.id},
        {QStringLiteral("kind"), pane.kind == WsPaneKind::chart ? QStringLiteral("chart") : QStringLiteral("page")},
        {QStringLiteral("symbol"), pane.symbol}, {QStringLiteral("tf"), wsTimeframeName(pane.timeframe)},
        {QStringLiteral("style"), pane.style == ChartStyle::line ? QStringLiteral("line") : QStringLiteral("candle")},
        {QStringLiteral("location"), pane.location ? QVariant(*pane.location) : QVariant()},
        {QStringLiteral("title"), pane.title ? QVariant(*pane.title) : QVariant()},
        {QStringLiteral("link"), wsLinkName(pane.link)}};
}

// Everything the stored text held, read; or why not.
struct ReadResult {
    QList<Workspace> items;
    // Set only when the stored "active" is text; whether a workspace has that id is checked in
    // ensureLoaded().
    std::optional<QString> active;
    bool unreadable = false; // the text held something that could not be read
};

// Turns stored text into workspaces without throwing WsReadError to the caller. Empty items make
// ensureLoaded() fall back to the starter, and unreadable decides whether the text is first copied
// to the backup key.
ReadResult readBook(const QString &text)
{
    ReadResult result;
    // Without this test the text would end in one of the unreadable branches below and be backed
    // up for nothing.
    if (text.trimmed() == QLatin1String("null"))
        return result; // nothing was saved
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        AppLogger::w(QStringLiteral("Workspace: could not read saved layout: ") + parseError.errorString());
        result.unreadable = true;
        return result;
    }
    if (!document.isObject()) {
        // An array: silently the starter, yet kept aside.
        result.unreadable = true;
        return result;
    }
    const QJsonObject root = document.object();
    try {
        const QJsonValue items = root.value(QLatin1String("items"));
        if (items.isArray()) {
            for (const QJsonValue &element : items.toArray()) {
                if (element.isObject())
                    result.items << Workspace::fromJson(element.toObject());
            }
        }
    } catch (const WsReadError &error) {
        AppLogger::w(QStringLiteral("Workspace: could not read saved layout: ") + QString::fromUtf8(error.what()));
        // One workspace that fails to parse discards those read before it too. A partial book
        // would otherwise be shown, and the next save would replace the full text with it.
        result.items.clear();
        result.unreadable = true;
        return result;
    }
    // A bad "active" costs only the selection: the workspaces already read are kept and
    // ensureLoaded() picks the first one.
    const QJsonValue active = root.value(QLatin1String("active"));
    if (active.isString())
        result.active = active.toString();
    else if (!active.isUndefined() && !active.isNull())
        AppLogger::w(QStringLiteral("Workspace: could not read saved layout: \"active\" is not text"));
    return result;
}

} // namespace

// Starts with an unloaded starter so that active() has a workspace to return before ensureLoaded()
// runs. Preferences and clock are held by reference and must outlive this object, since the
// destructor may still write.
DeskWorkspaceNotifier::DeskWorkspaceNotifier(
    Preferences &preferences, Clock &clock, std::function<QString()> uid, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_clock(clock), m_uid(std::move(uid))
{
    const Workspace starter = Workspace::starter();
    m_book = WsBook {{starter}, starter.id, false};
}

DeskWorkspaceNotifier::~DeskWorkspaceNotifier()
{
    flush();
}

QVariantList DeskWorkspaceNotifier::workspaces() const
{
    QVariantList list;
    for (const Workspace &workspace : m_book.items)
        list << QVariantMap {{QStringLiteral("id"), workspace.id}, {QStringLiteral("name"), workspace.name}};
    return list;
}

// paneCount is how many panes the layout shows; the panes list may be longer, because it includes
// the hidden ones.
QVariantMap DeskWorkspaceNotifier::activeMap() const
{
    const Workspace &workspace = m_book.active();
    QVariantList panes;
    for (const WsPane &pane : workspace.panes)
        panes << paneMap(pane);
    QVariantMap ratios;
    for (auto it = workspace.ratios.begin(); it != workspace.ratios.end(); ++it) {
        QVariantList fractions;
        for (const double fraction : it.value())
            fractions << fraction;
        ratios.insert(it.key(), fractions);
    }
    return {{QStringLiteral("id"), workspace.id}, {QStringLiteral("name"), workspace.name},
        {QStringLiteral("layout"), wsLayoutName(workspace.layout)}, {QStringLiteral("linked"), workspace.linked},
        {QStringLiteral("ratios"), ratios}, {QStringLiteral("panes"), panes},
        {QStringLiteral("paneCount"), wsLayoutPaneCount(workspace.layout)}};
}

QStringList DeskWorkspaceNotifier::paneIds() const
{
    QStringList ids;
    for (const Workspace &workspace : m_book.items) {
        for (const WsPane &pane : workspace.panes)
            ids << pane.id;
    }
    return ids;
}

// Does nothing while the loaded book belongs to the current user, so it can be called repeatedly.
// An edit made before the first load would be built on the starter, and its save would replace the
// stored book.
void DeskWorkspaceNotifier::ensureLoaded()
{
    const QString uid = m_uid();
    if (m_loadedUid == uid && m_book.loaded)
        return;
    // Recorded before the book is replaced, because commit() files later edits under this id.
    m_loadedUid = uid;
    const QString key = QLatin1String(KeyPrefix) + uid;
    const QString text = m_preferences.value(key).toString();
    ReadResult read;
    if (!text.isEmpty())
        read = readBook(text);
    if (read.unreadable) {
        // Kept before any save can replace it, so nothing of it is lost.
        m_preferences.setValue(QLatin1String(BackupKeyPrefix) + uid, text);
    }
    WsBook book;
    book.loaded = true;
    // Reached with no items when nothing was saved, when the text was unreadable, and when the
    // stored list was empty.
    if (read.items.isEmpty()) {
        const Workspace starter = Workspace::starter();
        book.items = {starter};
        book.activeId = starter.id;
    } else {
        book.items = read.items;
        // An active id that matches no workspace falls back to the first: items w1 and w2 with
        // active w9 open on w1.
        const bool known = read.active
            && std::any_of(read.items.begin(), read.items.end(),
                [&](const Workspace &workspace) { return workspace.id == *read.active; });
        book.activeId = known ? *read.active : read.items.front().id;
    }
    // Assigned directly instead of through commit(), so that loading does not queue a save of what
    // was just read.
    m_book = std::move(book);
    Q_EMIT bookChanged();
}

void DeskWorkspaceNotifier::add()
{
    QStringList names;
    for (const Workspace &workspace : m_book.items)
        names << workspace.name;
    // Counting starts one above the number of workspaces and skips names in use. With "Workspace
    // 1" and "Workspace 3", n starts at 3, is taken, and becomes 4.
    qsizetype n = m_book.items.size() + 1;
    while (names.contains(QStringLiteral("Workspace ") + QString::number(n)))
        ++n;
    const Workspace blank = Workspace::blank(QStringLiteral("Workspace ") + QString::number(n));
    commit(m_book.copyWith(m_book.items + QList<Workspace> {blank}, blank.id));
}

// Places the copy right after its source and makes it active; an unknown id changes nothing.
void DeskWorkspaceNotifier::duplicate(const QString &workspaceId)
{
    QList<Workspace> items = m_book.items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].id != workspaceId)
            continue;
        // The copy needs new ids for itself and its panes. pane() and updatePane() stop at the
        // first pane with a matching id, so a shared id would send edits of the copy to the
        // original.
        Workspace copy = items[i];
        copy.id = wsNewId(QStringLiteral("w"));
        copy.name = items[i].name + QStringLiteral(" copy");
        for (WsPane &pane : copy.panes)
            pane.id = wsNewId(QStringLiteral("p"));
        items.insert(i + 1, copy);
        commit(m_book.copyWith(items, copy.id));
        return;
    }
}

void DeskWorkspaceNotifier::close(const QString &workspaceId)
{
    // The book must keep at least one workspace, as there has to be one to show; the last one
    // cannot be closed.
    if (m_book.items.size() <= 1)
        return;
    QList<Workspace> items = m_book.items;
    qsizetype removed = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].id == workspaceId) {
            removed = i;
            break;
        }
    }
    if (removed < 0)
        return;
    const bool wasActive = m_book.active().id == workspaceId;
    items.removeAt(removed);
    QString active = m_book.activeId;
    // Selects the left neighbour, or the new first one when the first was closed. Closing index 2
    // of 4 selects index 1; closing index 0 gives -1, clamped to 0, which is the former second
    // workspace.
    if (wasActive)
        active = items[std::clamp<qsizetype>(removed - 1, 0, items.size() - 1)].id;
    commit(m_book.copyWith(items, active));
}

void DeskWorkspaceNotifier::rename(const QString &workspaceId, const QString &name)
{
    // A name of nothing but spaces is ignored and the old name stays.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    updateWorkspace(workspaceId, [&](const Workspace &workspace) { return workspace.copyWith(trimmed); });
}

void DeskWorkspaceNotifier::select(const QString &workspaceId)
{
    if (m_book.activeId == workspaceId)
        return;
    commit(m_book.copyWith({}, workspaceId));
}

// Layout and pane list change in a single commit, so listeners of bookChanged never see the new
// layout with panes not yet adjusted to its count.
void DeskWorkspaceNotifier::setLayout(WsLayout layout)
{
    updateActive([&](const Workspace &workspace) {
        return workspace.copyWith({}, layout).withPaneCount(wsLayoutPaneCount(layout));
    });
}

void DeskWorkspaceNotifier::setRatios(const QString &key, const QList<double> &fractions)
{
    // One bad fraction rejects the list as a whole, without a signal or a save: {0.5, -0.1} leaves
    // the stored ratios as they were. Zeros pass, and so does an empty list. JSON has no form for
    // NaN or infinity.
    if (std::any_of(fractions.begin(), fractions.end(), [](double f) { return !std::isfinite(f) || f < 0; }))
        return;
    updateActive([&](const Workspace &workspace) {
        WsRatios ratios = workspace.ratios;
        ratios.insert(key, fractions);
        return workspace.copyWith({}, {}, ratios);
    });
}

void DeskWorkspaceNotifier::resetRatios(const QString &key)
{
    updateActive([&](const Workspace &workspace) {
        WsRatios ratios = workspace.ratios;
        ratios.remove(key);
        return workspace.copyWith({}, {}, ratios);
    });
}

void DeskWorkspaceNotifier::setLinked(bool linked)
{
    updateActive([&](const Workspace &workspace) { return workspace.copyWith({}, {}, {}, {}, linked); });
}

// Looks through all workspaces, not just the active one, and changes the first pane with this id.
// The change is made on a copy of the items, so m_book stays intact until commit(). An unknown id
// commits nothing; a found pane is committed even if change() returns it unaltered, so callers
// that care compare first.
void DeskWorkspaceNotifier::updatePane(const QString &paneId, const std::function<WsPane(const WsPane &)> &change)
{
    QList<Workspace> items = m_book.items;
    for (Workspace &workspace : items) {
        for (WsPane &pane : workspace.panes) {
            if (pane.id == paneId) {
                pane = change(pane);
                commit(m_book.copyWith(items));
                return;
            }
        }
    }
}

// The replacement is taken whole, including its own id. Afterwards the old id finds the pane only
// if the replacement carries it.
void DeskWorkspaceNotifier::replacePane(const QString &paneId, const WsPane &replacement)
{
    updatePane(paneId, [&](const WsPane &) { return replacement; });
}

void DeskWorkspaceNotifier::clearPane(const QString &paneId)
{
    if (const auto old = pane(paneId)) {
        WsPane empty = WsPane::empty();
        // Link membership belongs to the place on the desk rather than to its content, so it
        // survives the clearing; openChartIn() keeps it likewise.
        empty.link = old->link;
        replacePane(paneId, empty);
    }
}

void DeskWorkspaceNotifier::setPageLocation(const QString &paneId, const QString &location, const QString &shownTitle)
{
    const auto old = pane(paneId);
    if (!old)
        return;
    const std::optional<QString> next = location.isEmpty() ? std::nullopt : std::optional<QString>(location);
    // A title describes one location. With "/news" stored as "News", a move to "/notes" without a
    // title drops "News", while reporting "/news" again keeps it.
    std::optional<QString> title = next == old->location ? old->title : std::nullopt;
    if (next && !shownTitle.isEmpty())
        title = shownTitle;
    // A page may report the same location repeatedly; stopping here spares a signal and a save for
    // each report.
    if (next == old->location && title == old->title)
        return;
    updatePane(paneId, [&](const WsPane &p) { return p.copyWith({}, {}, {}, next, title); });
}

void DeskWorkspaceNotifier::setChartSymbol(const QString &paneId, const QString &symbol)
{
    // Normalised before the comparison, so " abc " on a pane already showing "ABC" is no change.
    const QString wanted = symbol.trimmed().toUpper();
    const auto old = pane(paneId);
    if (!old || wanted.isEmpty() || old->symbol == wanted)
        return;
    updatePane(paneId, [&](const WsPane &p) { return p.copyWith(wanted); });
}

void DeskWorkspaceNotifier::setChartRange(const QString &paneId, const QString &range)
{
    const ChartTimeframe timeframe = wsTimeframeFromName(range);
    updatePane(paneId, [&](const WsPane &p) { return p.copyWith({}, timeframe); });
}

void DeskWorkspaceNotifier::setChartStyle(const QString &paneId, const QString &style)
{
    const ChartStyle chosen = style == QLatin1String("line") ? ChartStyle::line : ChartStyle::candle;
    updatePane(paneId, [&](const WsPane &p) { return p.copyWith({}, {}, chosen); });
}

void DeskWorkspaceNotifier::openChartIn(const QString &paneId, const QString &symbol)
{
    if (const auto old = pane(paneId))
        replacePane(paneId, WsPane::chart(symbol, old->link));
}

// Gives the symbol to the chart panes of the active workspace that share the link, provided
// linking is on. Panes already showing it are skipped, so publishing the same symbol again causes
// no commit and cannot set off an endless round of updates.
void DeskWorkspaceNotifier::publish(WsLink link, const QString &symbol)
{
    if (link == WsLink::none || !m_book.active().linked)
        return;
    // Edited as a copy and committed once, so several linked panes change under a single
    // bookChanged.
    Workspace workspace = m_book.active();
    bool changed = false;
    for (WsPane &pane : workspace.panes) {
        if (pane.kind == WsPaneKind::chart && pane.link == link && pane.symbol != symbol) {
            pane = pane.copyWith(symbol);
            changed = true;
        }
    }
    if (!changed)
        return;
    updateWorkspace(workspace.id, [&](const Workspace &) { return workspace; });
}

QVariantMap DeskWorkspaceNotifier::arrangement(bool twoColumn) const
{
    const Workspace &workspace = m_book.active();
    return wsArrangementTree(workspace.layout, twoColumn, workspace.ratios);
}

void DeskWorkspaceNotifier::flush()
{
    // The timer goes first, so it cannot fire later for a text that is written here.
    m_saveTimer.reset();
    if (m_pending)
        write();
}

// Every edit ends here. The user id is stored beside the text, so a change of user before the
// timer fires cannot file this book under the other user's key.
void DeskWorkspaceNotifier::commit(WsBook book)
{
    m_book = std::move(book);
    // Sent after the swap, so listeners read the new book. The text below is made from m_book
    // after the signal, so if a listener commits again, the newest book is still the one queued.
    Q_EMIT bookChanged();
    m_pending = std::pair {m_loadedUid.value_or(m_uid()), wsBookToJson(m_book)};
    // Replacing the timer restarts the delay: with edits at 0 and 300 ms, the one save comes at
    // 700 ms.
    m_saveTimer = m_clock.singleShot(SaveDelay, [this] {
        m_saveTimer.reset();
        if (m_pending)
            write();
    });
}

// Commits without comparing old and new; a caller that wants no save for an unchanged workspace
// checks beforehand, as publish() does.
void DeskWorkspaceNotifier::updateWorkspace(
    const QString &workspaceId, const std::function<Workspace(const Workspace &)> &change)
{
    QList<Workspace> items = m_book.items;
    for (Workspace &workspace : items) {
        if (workspace.id == workspaceId)
            workspace = change(workspace);
    }
    commit(m_book.copyWith(items));
}

void DeskWorkspaceNotifier::updateActive(const std::function<Workspace(const Workspace &)> &change)
{
    updateWorkspace(m_book.activeId, change);
}

// Returns a copy, which stays valid after a commit replaces the book it came from.
std::optional<WsPane> DeskWorkspaceNotifier::pane(const QString &paneId) const
{
    for (const Workspace &workspace : m_book.items) {
        for (const WsPane &pane : workspace.panes) {
            if (pane.id == paneId)
                return pane;
        }
    }
    return std::nullopt;
}

// Requires a pending text; both callers test m_pending first.
void DeskWorkspaceNotifier::write()
{
    // Copied out before the reset, which destroys the stored pair.
    const auto [uid, text] = *m_pending;
    m_pending.reset();
    m_preferences.setValue(QLatin1String(KeyPrefix) + uid, text);
    // Nothing is retried: the next change saves again.
    if (const QString failure = m_preferences.sync(); !failure.isEmpty())
        AppLogger::w(QStringLiteral("Workspace: could not save layout: ") + failure);
}

const Provider<DeskWorkspaceNotifier> deskWorkspaceProvider {"deskWorkspaceProvider",
    [](Ref &ref) {
        std::shared_ptr<FirebaseAuth> auth;
        try {
            auth = ref.watch(firebaseAuthProvider);
        } catch (const std::exception &) {
            // No authentication client: the book is the local one.
        }
        // Held weakly so that this long-lived notifier does not keep the authentication client
        // alive.
        std::weak_ptr<FirebaseAuth> weakAuth = auth;
        // Runs at each call instead of being fixed at creation, which lets ensureLoaded() notice a
        // sign-in or sign-out. No client, no user, an empty id or an exception all give "local".
        auto uid = [weakAuth]() -> QString {
            try {
                if (const auto auth = weakAuth.lock()) {
                    if (const auto user = auth->currentUser(); user && !user->uid.isEmpty())
                        return user->uid;
                }
            } catch (const std::exception &) {
            }
            return QStringLiteral("local");
        };
        return std::make_shared<DeskWorkspaceNotifier>(
            *ref.watch(preferencesProvider), *ref.watch(clockProvider), std::move(uid));
    },
    ProviderLifetime::KeepAlive};

DeskWorkspaceWatch::DeskWorkspaceWatch(QObject *parent) : ProviderWatchOf(deskWorkspaceProvider, parent) { }

} // namespace tessaron

#include "moc_workspacestore.cpp"

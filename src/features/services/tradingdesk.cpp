/*
 * Keeps the pinned titles in memory and saves them as a JSON array in the secure store. Loading
 * moves from idle to loading and then to loaded, or back to idle on failure, and a toggle waits on
 * a shared gate until the read in progress settles. Each change of the titles goes through
 * publish(), which notifies QML; a toggle publishes first, writes second and undoes its change if
 * the write fails. The pin function on top turns results and exceptions into messages, and
 * togglePin() passes those on to QML.
 */
#include "features/services/tradingdesk.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/state/latestcall.h"
#include "core/storage/securestore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QVariantMap>

#include <qcorosignal.h>

namespace tessaron {

namespace {

const QString &storageKey()
{
    static const QString key = QString::fromLatin1(TradingDeskNotifier::StorageKey);
    return key;
}

// The first addable tool of each title.
std::optional<ServiceItem> addableByTitle(const QString &title)
{
    for (const ServiceItem &item : ServicesData::addableServices()) {
        if (item.title == title)
            return item;
    }
    return std::nullopt;
}

// The saved titles that the desk can show: texts naming an addable tool,
// each once, at most eight. Others would fill a slot nobody sees.
QStringList shownTitles(const QJsonArray &saved)
{
    QStringList titles;
    for (const QJsonValue &value : saved) {
        // A value that is not text converts to an empty string, so the isString() test below is
        // what tells the two apart.
        const QString title = value.toString();
        if (!value.isString() || titles.contains(title) || TradingDeskNotifier::isFixed(title)
            || !addableByTitle(title))
            continue;
        // Checked after the filters, so rejected entries do not count towards the limit: ten saved
        // titles of which three are unknown still give seven.
        if (titles.size() == TradingDeskNotifier::MaxPinned)
            break;
        titles.append(title);
    }
    return titles;
}

// A type of its own lets toggleTradingDeskPin() tell a failed read from a failed write. Its text
// is shown to the user as it stands.
class DeskUnreadable : public std::runtime_error {
public:
    DeskUnreadable() : std::runtime_error("Your Trading Desk could not be read. Please try again.") { }
};

} // namespace

// Separate from the notifier and shared, so that a waiting coroutine can own the object whose
// signal it awaits.
class TradingDeskLoadGate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void settled();
};

QString tradingDeskToggleText(TradingDeskToggle toggle)
{
    // Indexed by the enum's value, so the names must stay in the order of TradingDeskToggle.
    static const char *const names[] = {"added", "removed", "full", "notAllowed"};
    return QStringLiteral("TradingDeskToggle.") + QString::fromLatin1(names[int(toggle)]);
}

TradingDeskNotifier::TradingDeskNotifier(SecureStore &store, QObject *parent)
    : QObject(parent), m_store(store), m_gate(std::make_shared<TradingDeskLoadGate>())
{
}

TradingDeskNotifier::~TradingDeskNotifier()
{
    Q_EMIT m_gate->settled();
}

bool TradingDeskNotifier::isFixed(const QString &title)
{
    const QList<ServiceItem> &fixed = ServicesData::tradingDesk();
    return std::any_of(fixed.cbegin(), fixed.cend(), [&](const ServiceItem &item) { return item.title == title; });
}

void TradingDeskNotifier::init()
{
    if (m_load == Load::idle)
        startDetached(load());
}

QCoro::Task<> TradingDeskNotifier::load()
{
    // Set before the first suspension, so that an init() or toggle arriving during the read does
    // not start a second one.
    m_load = Load::loading;
    auto read = co_await LatestCall().run(this, m_store.read(storageKey()));
    if (!read)
        co_return; // the desk is gone
    if (!read->ok()) {
        AppLogger::w(
            QStringLiteral("TradingDeskNotifier: could not read saved desk: "), safeErrorMessage(read->failure()));
        m_load = Load::idle; // the next action reads again
        // The state is changed before the signal because woken waiters decide by m_load.
        Q_EMIT m_gate->settled();
        co_return;
    }
    // An answer from the store counts as loaded even if it is empty or not a JSON array. The
    // titles then stay as they are, and the next toggle writes over the saved text.
    m_load = Load::loaded;
    if (const std::optional<QString> &saved = read->value()) {
        QJsonParseError parse {};
        const QJsonDocument document = QJsonDocument::fromJson(saved->toUtf8(), &parse);
        if (parse.error != QJsonParseError::NoError || !document.isArray()) {
            const QString why
                = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an array");
            AppLogger::w(QStringLiteral("TradingDeskNotifier: could not read saved desk: ") + why);
        } else {
            publish(shownTitles(document.array()));
        }
    }
    Q_EMIT m_gate->settled();
}

// Returns normally if the desk is destroyed during the wait, so a caller must check its own
// pointer before touching members.
QCoro::Task<> TradingDeskNotifier::ensureLoaded()
{
    if (m_load == Load::loaded)
        co_return;
    QPointer<TradingDeskNotifier> self(this);
    const std::shared_ptr<TradingDeskLoadGate> gate = m_gate;
    if (m_load == Load::idle)
        startDetached(load());
    // A loop, because another waiter that woke first may have begun a new read and set the state
    // back to loading.
    while (self && m_load == Load::loading)
        co_await qCoro(gate.get(), &TradingDeskLoadGate::settled);
    if (self && m_load != Load::loaded)
        throw DeskUnreadable();
}

QCoro::Task<TradingDeskToggle> TradingDeskNotifier::toggleService(QString title)
{
    // Only addable tools are shown on the desk (and kept by the next load):
    // any other title would take a slot nobody sees.
    if (isFixed(title) || !addableByTitle(title))
        co_return TradingDeskToggle::notAllowed;
    QPointer<TradingDeskNotifier> self(this);
    co_await ensureLoaded();
    if (!self)
        co_return TradingDeskToggle::notAllowed;

    // Taken after the load, so the change builds on the saved titles.
    const QStringList previous = m_titles;
    QStringList next = previous;
    TradingDeskToggle result = TradingDeskToggle::added;
    // Removal is tried before the limit is checked, so a full desk can still be reduced: with
    // eight pinned, toggling one of them leaves seven, while a ninth title gives full.
    if (next.removeOne(title)) {
        result = TradingDeskToggle::removed;
    } else if (next.size() >= MaxPinned) {
        co_return TradingDeskToggle::full;
    } else {
        next.append(title);
    }
    publish(next);

    const QString json
        = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(next)).toJson(QJsonDocument::Compact));
    auto written = co_await LatestCall().run(this, m_store.write(storageKey(), json));
    if (!written)
        co_return result; // the desk is gone
    // Example: A is added to an empty desk, and B before A's write ends. The desk is then [A, B],
    // not [A], so a failure of A's write leaves it alone, and B's own write carries both titles.
    // The failure is still raised to A's caller.
    if (!written->ok()) {
        // Only the desk this toggle made goes back; a later toggle's stays.
        if (m_titles == next)
            publish(previous);
        std::rethrow_exception(written->failure());
    }
    co_return result;
}

QList<ServiceItem> TradingDeskNotifier::getTradingDeskItems() const
{
    QList<ServiceItem> items = ServicesData::tradingDesk();
    for (const QString &title : m_titles) {
        if (auto item = addableByTitle(title))
            items.append(*item);
    }
    return items;
}

QCoro::QmlTask TradingDeskNotifier::togglePin(const QString &title)
{
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine's frame. Captures would live in the lambda object, which is gone once this
    // statement ends.
    return [](TradingDeskNotifier *desk, QString title) -> QCoro::Task<QVariant> {
        const TradingDeskPinOutcome outcome = co_await toggleTradingDeskPin(*desk, title);
        co_return QVariantMap {{QStringLiteral("message"), outcome.message}, {QStringLiteral("error"), outcome.error}};
    }(this, title);
}

void TradingDeskNotifier::publish(QStringList titles)
{
    // An unchanged list sends no signal. The same signal also announces `full`, so m_titles must
    // not be changed elsewhere.
    if (titles == m_titles)
        return;
    m_titles = std::move(titles);
    Q_EMIT titlesChanged();
}

QCoro::Task<TradingDeskPinOutcome> toggleTradingDeskPin(TradingDeskNotifier &desk, QString title)
{
    TradingDeskPinOutcome outcome;
    try {
        outcome.result = co_await desk.toggleService(title);
    } catch (const DeskUnreadable &unreadable) {
        outcome.message = QString::fromUtf8(unreadable.what());
        outcome.error = true;
        co_return outcome;
    } catch (...) {
        AppLogger::w(
            QStringLiteral("TradingDeskNotifier: could not save the desk"), safeErrorMessage(std::current_exception()));
        outcome.message = QStringLiteral("Your Trading Desk could not be saved. Please try again.");
        outcome.error = true;
        co_return outcome;
    }
    // The result is set here, since both handlers have returned. A full desk is reported as an
    // error; notAllowed leaves the message empty and the error flag false.
    switch (*outcome.result) {
    case TradingDeskToggle::added: outcome.message = title + QStringLiteral(" pinned to your desk"); break;
    case TradingDeskToggle::removed: outcome.message = title + QStringLiteral(" removed from your desk"); break;
    case TradingDeskToggle::full:
        outcome.message = QStringLiteral("Your desk is full. Remove one to add another.");
        outcome.error = true;
        break;
    case TradingDeskToggle::notAllowed: break;
    }
    co_return outcome;
}

} // namespace tessaron

#include "tradingdesk.moc"

#include "moc_tradingdesk.cpp"

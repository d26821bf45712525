#include "features/trade_notes/notesnotifier.h"

#include "core/base/applogger.h"
#include "core/base/markuptext.h"
#include "core/time/markettime.h"
#include "features/auth/signout.h"

#include <QLocale>

namespace tessaron {

namespace {

// The sign-out step that drops the notes, so the next account loads its own.
struct NotesSignOutLink { };
const Provider<NotesSignOutLink> notesSignOutLinkProvider {"notesSignOutLinkProvider",
    [](Ref &ref) {
        invalidateOnSignOut(ref, [](ProviderContainer &container) { container.invalidate(notesProvider); });
        return std::make_shared<NotesSignOutLink>();
    },
    ProviderLifetime::KeepAlive};

// A command started from QML: its failure is only logged (the list keeps
// the last loaded state).
template <typename T> QCoro::Task<> loggedNoteCommand(QCoro::Task<T> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        AppLogger::w(what, QString::fromUtf8(error.what()));
    }
}

QString noteTimeText(const QDateTime &time, const QString &pattern)
{
    return QLocale::c().toString(MarketTime::toNepal(time), pattern);
}

} // namespace

QVariantMap noteRow(const NoteModel &note)
{
    return {{QStringLiteral("id"), note.id}, {QStringLiteral("avatar"), noteAvatarText(note.stockSymbol)},
        {QStringLiteral("title"), plainLineOf(note.title)},
        {QStringLiteral("stockLine"), note.stockSymbol + QStringLiteral(" - ") + plainLineOf(note.stockName)},
        {QStringLiteral("preview"), plainLineOf(note.description)}, {QStringLiteral("isCompleted"), note.isCompleted},
        {QStringLiteral("updated"),
            QStringLiteral("Updated ") + noteTimeText(note.updatedAt, QStringLiteral("MMM dd, yyyy"))}};
}

QVariantMap noteDetail(const NoteModel &note)
{
    const QString pattern = QStringLiteral("MMM dd, yyyy \u2022 hh:mm AP");
    return {{QStringLiteral("id"), note.id}, {QStringLiteral("avatar"), noteAvatarText(note.stockSymbol)},
        {QStringLiteral("symbol"), note.stockSymbol}, {QStringLiteral("name"), plainLineOf(note.stockName)},
        {QStringLiteral("title"), plainLineOf(note.title)},
        {QStringLiteral("description"), plainTextOf(note.description)},
        {QStringLiteral("isCompleted"), note.isCompleted},
        {QStringLiteral("created"), noteTimeText(note.createdAt, pattern)},
        {QStringLiteral("updated"), noteTimeText(note.updatedAt, pattern)}};
}

std::shared_ptr<NotesNotifier> makeNotesNotifier(Ref &ref)
{
    ref.read(notesSignOutLinkProvider);
    return detail::makeKeeping<NotesNotifier>(Injected<NoteRepository>(ref.watch(noteRepositoryProvider)));
}

NotesNotifier::NotesNotifier(NoteRepository &store, QObject *parent) : StateNotifier(parent), m_store(store)
{
    reload();
}

QCoro::Task<> NotesNotifier::load()
{
    auto result = co_await m_load.run(this, m_store.getNotes());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_notes = result->value();
        finishWith({});
        co_return;
    }
    finishWith(result->errorAs<NoteException>());
}

QVariantList NotesNotifier::rows() const
{
    QVariantList out;
    out.reserve(m_notes.size());
    for (const NoteModel &note : m_notes)
        out.append(noteRow(note));
    return out;
}

bool NotesNotifier::signedOut() const
{
    return error().contains(QLatin1String("User not authenticated"));
}

QCoro::Task<NoteModel> NotesNotifier::addNote(NoteModel note)
{
    const std::shared_ptr<bool> alive = m_alive;
    NoteModel stored = co_await m_store.addNote(std::move(note));
    if (*alive)
        reload();
    co_return stored;
}

QCoro::Task<NoteModel> NotesNotifier::updateNote(NoteModel note)
{
    const std::shared_ptr<bool> alive = m_alive;
    NoteModel stored = co_await m_store.updateNote(std::move(note));
    if (*alive)
        reload();
    co_return stored;
}

QCoro::Task<> NotesNotifier::deleteNote(QString id)
{
    const std::shared_ptr<bool> alive = m_alive;
    co_await m_store.deleteNote(std::move(id));
    if (*alive)
        reload();
}

QCoro::Task<NoteModel> NotesNotifier::toggleNoteCompletion(QString id)
{
    const std::shared_ptr<bool> alive = m_alive;
    NoteModel stored = co_await m_store.toggleNoteCompletion(std::move(id));
    if (*alive)
        reload();
    co_return stored;
}

QVariant NotesNotifier::noteValue(const QString &id) const
{
    for (const NoteModel &note : m_notes) {
        if (note.id == id)
            return QVariant::fromValue(note);
    }
    return {};
}

QVariantMap NotesNotifier::detail(const QString &id) const
{
    for (const NoteModel &note : m_notes) {
        if (note.id == id)
            return noteDetail(note);
    }
    return {};
}

void NotesNotifier::toggle(const QString &id)
{
    loggedNoteCommand(toggleNoteCompletion(id), QStringLiteral("Note completion change failed"));
}

void NotesNotifier::remove(const QString &id)
{
    loggedNoteCommand(deleteNote(id), QStringLiteral("Note deletion failed"));
}

namespace {

// "" when the command succeeds, else the sentence a user may read.
template <typename T> QCoro::Task<QString> noteOutcome(QCoro::Task<T> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        AppLogger::w(what, QString::fromUtf8(error.what()));
        co_return QString::fromUtf8(error.what());
    }
    co_return QString();
}

} // namespace

QCoro::Task<QString> NotesNotifier::toggleOutcome(QString id)
{
    const QString outcome
        = co_await noteOutcome(toggleNoteCompletion(std::move(id)), QStringLiteral("Note completion change failed"));
    co_return outcome;
}

QCoro::Task<QString> NotesNotifier::deletionOutcome(QString id)
{
    const QString outcome = co_await noteOutcome(deleteNote(std::move(id)), QStringLiteral("Note deletion failed"));
    co_return outcome;
}

QCoro::QmlTask NotesNotifier::toggleAwaited(const QString &id)
{
    return toggleOutcome(id);
}

QCoro::QmlTask NotesNotifier::removeAwaited(const QString &id)
{
    return deletionOutcome(id);
}

} // namespace tessaron

#include "moc_notesnotifier.cpp"

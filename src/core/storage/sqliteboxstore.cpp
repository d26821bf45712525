/*
 * Serves reads from memory and sends each change to the file through a pool with a single thread.
 * open() loads boxes on that thread and moves the state to Open or, for good, to Unavailable. The
 * changing methods first ask acceptsWrite(), then alter the maps, then pass a closure to write(),
 * which runs it on the worker and reports whether it reached the file. The maps and the state are
 * touched only outside the worker closures, which work on the shared file object instead.
 */
#include "core/storage/sqliteboxstore.h"

#include "core/base/appfolders.h"
#include "core/base/applogger.h"
#include "core/storage/sqliteboxfile.h"

#include <QDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace tessaron {

namespace {

// Carries the outcome of one change from the worker back to the waiting coroutine.
struct WriteResult {
    bool ok = false;
    QString error;
};

} // namespace

SqliteBoxStore::SqliteBoxStore(QString folder)
    : m_worker(std::make_unique<QThreadPool>()), m_file(std::make_shared<SqliteBoxFile>())
{
    if (folder.isEmpty())
        folder = appDataFolder();
    m_path = QDir(folder).filePath(QString::fromLatin1(FileName));
    // One thread, never retired: writes reach the file strictly in call order.
    m_worker->setMaxThreadCount(1);
    // A negative expiry keeps the idle thread alive instead of ending it after a timeout.
    m_worker->setExpiryTimeout(-1);
}

SqliteBoxStore::~SqliteBoxStore()
{
    *m_alive = false;
    // Writes already handed over still land before the file closes.
    m_worker->waitForDone();
}

QCoro::Task<bool> SqliteBoxStore::open(const QStringList &boxes)
{
    // Unavailable is final: a later call does not try the file again.
    if (m_state == State::Unavailable)
        co_return false;
    // The coroutine may resume after the store is gone. This copy of the shared flag lives in the
    // coroutine, so it can be tested then without touching the store.
    const auto alive = m_alive;
    // Temporaries stay out of co_await expressions: GCC 12 may destroy them twice.
    auto work = [file = m_file, path = m_path, boxes] {
        // The file is opened by the first call that gets here; later calls reuse the connection
        // and only load their boxes. The closure holds copies and a shared pointer to the file, so
        // it needs nothing from the store itself.
        if (!file->isOpen()) {
            SqliteBoxFile::Loaded failed;
            if (!file->open(path, &failed.error))
                return failed;
        }
        return file->load(boxes);
    };
    QFuture<SqliteBoxFile::Loaded> future = QtConcurrent::run(m_worker.get(), std::move(work));
    auto loaded = co_await future;
    // Must come before any use of a member, since the destructor may have run during the wait.
    if (!*alive)
        co_return false;
    if (!loaded.ok) {
        // Several calls can be waiting when the file fails. The first to resume empties the memory
        // and logs; the others just return false.
        if (m_state != State::Unavailable) {
            m_state = State::Unavailable;
            m_boxes.clear();
            m_texts.clear();
            AppLogger::e(QStringLiteral("BoxStore: the box store is unavailable; running without it"), loaded.error);
        }
        co_return false;
    }
    // Another call may have failed while this one waited. Its verdict stands even if this load
    // succeeded.
    if (m_state == State::Unavailable)
        co_return false;
    m_state = State::Open;
    for (auto it = loaded.boxes.cbegin(); it != loaded.boxes.cend(); ++it) {
        // A box already open keeps its memory: it may hold writes still on their way.
        if (!m_boxes.contains(it.key()))
            m_boxes.insert(it.key(), it.value());
    }
    for (const QString &entry : std::as_const(loaded.droppedEntries))
        AppLogger::e(QStringLiteral("BoxStore: dropped an unreadable value"), entry);
    co_return true;
}

bool SqliteBoxStore::isBoxOpen(const QString &box) const
{
    return isAvailable() && m_boxes.contains(box);
}

// Looks among the parsed values first, then among the texts. Nothing is returned for an
// unavailable store, a box that is not open or a missing key alike.
std::optional<QJsonValue> SqliteBoxStore::get(const QString &box, const QString &key) const
{
    if (!isAvailable())
        return std::nullopt;
    const auto boxIt = m_boxes.constFind(box);
    if (boxIt == m_boxes.cend())
        return std::nullopt;
    const auto it = boxIt->constFind(key);
    if (it != boxIt->cend())
        return *it;
    const auto texts = m_texts.constFind(box);
    if (texts == m_texts.cend())
        return std::nullopt;
    const auto text = texts->constFind(key);
    if (text == texts->cend())
        return std::nullopt;
    // The parsed value is not kept, so each get of such a key parses the text again. Text that is
    // not valid JSON reads as nothing.
    return SqliteBoxFile::decode(*text);
}

// An unavailable store refuses quietly, as that was logged once by open(). A box that was not
// opened is logged as a warning each time.
bool SqliteBoxStore::acceptsWrite(const QString &box) const
{
    if (!isAvailable())
        return false;
    if (!m_boxes.contains(box)) {
        AppLogger::w(QStringLiteral("BoxStore: write to box \"%1\", which is not open").arg(box));
        return false;
    }
    return true;
}

QCoro::Task<bool> SqliteBoxStore::put(const QString &box, const QString &key, const QJsonValue &value)
{
    if (!acceptsWrite(box))
        co_return false;
    // A QCoro task runs at once up to its first wait, so get() sees the new value as soon as put()
    // returns its task. The reference parameters are copied into the closure before that wait,
    // because the caller's objects may not last longer.
    m_boxes[box].insert(key, value);
    // An older text under this key would otherwise come back once the parsed value is removed.
    m_texts[box].remove(key);
    QString what = QStringLiteral("put %1/%2").arg(box, key);
    std::function<bool(SqliteBoxFile &, QString *)> change
        = [box, key, value](SqliteBoxFile &file, QString *error) { return file.put(box, key, value, error); };
    co_return co_await write(std::move(what), std::move(change));
}

QCoro::Task<bool> SqliteBoxStore::putText(const QString &box, const QString &key, QByteArray json)
{
    if (!acceptsWrite(box))
        co_return false;
    // Kept as text: a large value costs its tree only when it is read back.
    m_boxes[box].remove(key);
    // The map takes its share before json is moved into the closure below; the other way round it
    // would store an empty array.
    m_texts[box].insert(key, json);
    QString what = QStringLiteral("put %1/%2").arg(box, key);
    std::function<bool(SqliteBoxFile &, QString *)> change
        = [box, key, json = std::move(json)](
              SqliteBoxFile &file, QString *error) { return file.putText(box, key, json, error); };
    co_return co_await write(std::move(what), std::move(change));
}

QCoro::Task<bool> SqliteBoxStore::remove(const QString &box, const QString &key)
{
    if (!acceptsWrite(box))
        co_return false;
    // The key may sit in either map, so both are cleared of it. A key in neither is no error.
    m_boxes[box].remove(key);
    m_texts[box].remove(key);
    QString what = QStringLiteral("delete %1/%2").arg(box, key);
    std::function<bool(SqliteBoxFile &, QString *)> change
        = [box, key](SqliteBoxFile &file, QString *error) { return file.remove(box, key, error); };
    co_return co_await write(std::move(what), std::move(change));
}

QCoro::Task<bool> SqliteBoxStore::clear(const QString &box)
{
    if (!acceptsWrite(box))
        co_return false;
    // The box is emptied but its entry stays, since that entry is what marks the box as open.
    m_boxes[box].clear();
    m_texts.remove(box);
    QString what = QStringLiteral("clear %1").arg(box);
    std::function<bool(SqliteBoxFile &, QString *)> change
        = [box](SqliteBoxFile &file, QString *error) { return file.clear(box, error); };
    co_return co_await write(std::move(what), std::move(change));
}

QCoro::Task<bool> SqliteBoxStore::write(QString what, std::function<bool(SqliteBoxFile &, QString *)> change)
{
    // The shared pointer keeps the file object alive for as long as the change is queued or
    // running.
    auto work = [file = m_file, change = std::move(change)] {
        WriteResult r;
        r.ok = change(*file, &r.error);
        return r;
    };
    QFuture<WriteResult> future = QtConcurrent::run(m_worker.get(), std::move(work));
    // Nothing after this wait uses a member, so resuming does not depend on the store.
    const WriteResult result = co_await future;
    // Memory already holds the change; a failed write only means it is not on disk.
    if (!result.ok)
        AppLogger::e(QStringLiteral("BoxStore: failed to %1").arg(what), result.error);
    // False leaves memory ahead of the file: the change is visible for this run but absent at the
    // next load.
    co_return result.ok;
}

} // namespace tessaron

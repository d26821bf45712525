#pragma once

#include "core/storage/boxstore.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>

#include <memory>

class QThreadPool;

namespace tessaron {

class SqliteBoxFile;

// The box store in one SQLite file. Opened boxes live in memory: reads are
// served from there and writes change memory at once, then reach the file in
// call order on one worker thread; a write's task completes once it is
// durable. A file that cannot be opened or is damaged leaves the store
// unavailable for the whole run and is never modified or deleted.
class SqliteBoxStore final : public BoxStore {
public:
    static constexpr auto FileName = "tessaron_boxes.sqlite";

    // An empty folder means the application-data folder.
    explicit SqliteBoxStore(QString folder = {});
    ~SqliteBoxStore() override;
    SqliteBoxStore(const SqliteBoxStore &) = delete;
    SqliteBoxStore &operator=(const SqliteBoxStore &) = delete;

    QString filePath() const { return m_path; }

    bool isAvailable() const override { return m_state == State::Open; }
    QCoro::Task<bool> open(const QStringList &boxes) override;
    bool isBoxOpen(const QString &box) const override;

    std::optional<QJsonValue> get(const QString &box, const QString &key) const override;
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override;
    QCoro::Task<bool> putText(const QString &box, const QString &key, QByteArray json) override;
    QCoro::Task<bool> remove(const QString &box, const QString &key) override;
    QCoro::Task<bool> clear(const QString &box) override;

private:
    enum class State { Closed, Open, Unavailable };

    bool acceptsWrite(const QString &box) const;
    QCoro::Task<bool> write(QString what, std::function<bool(SqliteBoxFile &, QString *)> change);

    QString m_path;
    State m_state = State::Closed;
    QHash<QString, QHash<QString, QJsonValue>> m_boxes;
    // Values put as text, read when asked for (a key is in one map or the other).
    QHash<QString, QHash<QString, QByteArray>> m_texts;
    std::unique_ptr<QThreadPool> m_worker;
    std::shared_ptr<SqliteBoxFile> m_file;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron

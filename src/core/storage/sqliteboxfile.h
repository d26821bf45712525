#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace tessaron {

// The box store's one SQLite file: a single table of (box, key, JSON text).
// Not thread-safe; the store calls it from its one worker thread only.
class SqliteBoxFile {
public:
    using Box = QHash<QString, QJsonValue>;

    struct Loaded {
        bool ok = false;
        QString error;
        QHash<QString, Box> boxes;
        // Entries that could not be read back, one line each.
        QStringList droppedEntries;
    };

    SqliteBoxFile() = default;
    ~SqliteBoxFile();
    SqliteBoxFile(const SqliteBoxFile &) = delete;
    SqliteBoxFile &operator=(const SqliteBoxFile &) = delete;

    bool isOpen() const { return m_db != nullptr; }

    // Opens (creating the folder and file when missing) and checks the file.
    // A file that is not a database or is damaged is never written to.
    bool open(const QString &path, QString *error);
    Loaded load(const QStringList &boxes);

    bool put(const QString &box, const QString &key, const QJsonValue &value, QString *error);
    // The value's JSON text, stored as it is.
    bool putText(const QString &box, const QString &key, const QByteArray &json, QString *error);
    bool remove(const QString &box, const QString &key, QString *error);
    bool clear(const QString &box, QString *error);

    // The stored text of one value, and back.
    static QByteArray encode(const QJsonValue &value);
    static std::optional<QJsonValue> decode(const QByteArray &text);

private:
    bool exec(const char *sql, QString *error);
    bool run(const char *sql, const QStringList &args, QString *error, const QByteArray *blob = nullptr);
    QString lastError() const;
    void close();

    sqlite3 *m_db = nullptr;
};

} // namespace tessaron

#pragma once

#include "core/storage/securestore.h"

#include <QByteArray>
#include <QMap>

#include <memory>

class QThreadPool;

namespace tessaron {

// The screen runner's secure store when it must last across runs of one
// throw-away profile (a benchmark that starts the application again to
// restore its session): every value sits in one file, sealed with a key that
// only the runner's environment holds, so the file never shows a secret. As
// the system's keyring does, it works off the caller's thread (one job at a
// time, in order). A file that is missing is an empty store; one that is
// damaged, or sealed with another key, fails every operation.
class ScreenRunnerSecureStore final : public SecureStore {
public:
    // key: at least 16 bytes.
    ScreenRunnerSecureStore(QString file, QByteArray key);
    ~ScreenRunnerSecureStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // The file's contents for the values, and back; nothing when the contents
    // were not sealed with this key or are damaged.
    static QByteArray seal(const QMap<QString, QString> &values, const QByteArray &key);
    static std::optional<QMap<QString, QString>> open(const QByteArray &sealed, const QByteArray &key);

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::unique_ptr<QThreadPool> m_pool;
};

} // namespace tessaron

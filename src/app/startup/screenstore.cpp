/*
 * Keeps named string values in one sealed file and offers them through coroutines that read, write
 * and remove. Each call runs a job on the store's single-thread pool: it loads the file if that
 * has not been done yet, works on the map held in memory and saves the whole map after a change.
 * seal and open convert between the map and the file's bytes, which are nonce, encrypted JSON and
 * tag, in that order. A failure inside a job travels back as text, and the coroutine throws it as
 * a SecureStoreException.
 */
#include "app/startup/screenstore.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtEndian>

#include <qcorofuture.h>

#include <array>

namespace tessaron {

namespace {

constexpr qsizetype StoreNonceSize = 16;
// The length of an HMAC-SHA256 result, so it serves both as the tag's length and as the
// keystream's block length.
constexpr qsizetype StoreTagSize = 32;
constexpr qsizetype StoreMinimumKeySize = 16;

QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// HMAC-SHA256 as a keystream (counter mode): the same call seals and opens.
QByteArray keystreamXor(const QByteArray &key, const QByteArray &nonce, const QByteArray &text)
{
    // The labels "seal" here and "check" in storeTag derive two different keys from the one given.
    // Changing either label makes existing files unreadable.
    const QByteArray streamKey = hmac(key, QByteArrayLiteral("seal"));
    QByteArray out = text;
    QByteArray block;
    for (qsizetype at = 0; at < out.size(); ++at) {
        // A new block is computed at each multiple of 32: byte 40 uses block 1 at offset 8.
        const qsizetype offset = at % StoreTagSize;
        if (offset == 0) {
            std::array<char, 8> counter {};
            qToBigEndian<quint64>(quint64(at / StoreTagSize), counter.data());
            block = hmac(streamKey, nonce + QByteArray(counter.data(), counter.size()));
        }
        out[at] = char(out.at(at) ^ block.at(offset));
    }
    return out;
}

QByteArray storeTag(const QByteArray &key, const QByteArray &nonce, const QByteArray &sealed)
{
    // The tag covers the nonce as well as the encrypted text, so a change to either is noticed.
    return hmac(hmac(key, QByteArrayLiteral("check")), nonce + sealed);
}

bool sameStoreBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length with no early return, so the time taken does
    // not show where the first one is.
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = char(difference | (a.at(i) ^ b.at(i)));
    return difference == 0;
}

// What a job hands back to the caller's thread: the value read, or why it
// failed. Jobs are made before they are awaited: GCC 12 destroys a lambda's
// captures twice when the lambda is a temporary of a co_await expression.
struct StoreOutcome {
    std::optional<QString> value;
    QString failure;
};

} // namespace

// Touched only by the jobs, which run one at a time on the store's own thread.
struct ScreenRunnerSecureStore::State {
    QString file;
    QByteArray key;
    // Unset until a load succeeds. After a failed load it stays unset, so the next job tries the
    // file again.
    std::optional<QMap<QString, QString>> values;

    // Empty when loaded; why not otherwise.
    QString load()
    {
        if (values)
            return {};
        if (key.size() < StoreMinimumKeySize)
            return QStringLiteral("the store has no key");
        QFile in(file);
        if (!in.exists()) {
            // A file that does not exist yet counts as an empty store, not as a failure.
            values.emplace();
            return {};
        }
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read the store's file: ") + in.errorString();
        values = ScreenRunnerSecureStore::open(in.readAll(), key);
        if (!values)
            return QStringLiteral("the store's file is damaged or sealed with another key");
        return {};
    }

    // A run ended while it writes leaves the old contents, never half of the new.
    QString save()
    {
        // Writes the whole map and dereferences values, so load must have succeeded first.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(ScreenRunnerSecureStore::seal(*values, key)) < 0
            || !out.commit())
            return QStringLiteral("cannot write the store's file: ") + out.errorString();
        return {};
    }
};

ScreenRunnerSecureStore::ScreenRunnerSecureStore(QString file, QByteArray key)
    : m_state(std::make_shared<State>(State {std::move(file), std::move(key), std::nullopt})),
      m_pool(std::make_unique<QThreadPool>())
{
    // With one thread the jobs cannot overlap, which is why State needs no lock.
    m_pool->setMaxThreadCount(1);
}

ScreenRunnerSecureStore::~ScreenRunnerSecureStore()
{
    m_pool->waitForDone();
}

QByteArray ScreenRunnerSecureStore::seal(const QMap<QString, QString> &values, const QByteArray &key)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(it.key(), it.value());
    // A fresh nonce for each sealing keeps the keystream from repeating under the same key, even
    // when the values are unchanged.
    QByteArray nonce(StoreNonceSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    const QByteArray sealed = keystreamXor(key, nonce, QJsonDocument(object).toJson(QJsonDocument::Compact));
    return nonce + sealed + storeTag(key, nonce, sealed);
}

std::optional<QMap<QString, QString>> ScreenRunnerSecureStore::open(const QByteArray &sealed, const QByteArray &key)
{
    // The shortest input let through is 48 bytes, nonce plus tag. An empty map seals to 50 bytes,
    // of which the middle 2 are the encrypted "{}".
    if (key.size() < StoreMinimumKeySize || sealed.size() < StoreNonceSize + StoreTagSize)
        return std::nullopt;
    const QByteArray nonce = sealed.left(StoreNonceSize);
    const QByteArray body = sealed.mid(StoreNonceSize, sealed.size() - StoreNonceSize - StoreTagSize);
    // The tag is compared before anything is decrypted or parsed, so a wrong key or a damaged file
    // ends here.
    if (!sameStoreBytes(storeTag(key, nonce, body), sealed.right(StoreTagSize)))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(keystreamXor(key, nonce, body));
    if (!document.isObject())
        return std::nullopt;
    QMap<QString, QString> values;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // One value that is not a string rejects the whole file; no partial map is returned.
        if (!it.value().isString())
            return std::nullopt;
        values.insert(it.key(), it.value().toString());
    }
    return values;
}

QCoro::Task<std::optional<QString>> ScreenRunnerSecureStore::read(QString key)
{
    QFuture<StoreOutcome> job = QtConcurrent::run(m_pool.get(), [state = m_state, key] {
        StoreOutcome result;
        result.failure = state->load();
        // The contains check keeps a missing key, which gives no value, apart from a key stored
        // with an empty string.
        if (result.failure.isEmpty() && state->values->contains(key))
            result.value = state->values->value(key);
        return result;
    });
    const StoreOutcome outcome = co_await job;
    if (!outcome.failure.isEmpty())
        throw SecureStoreException(QStringLiteral("Secure store: could not read \"%1\": %2").arg(key, outcome.failure));
    co_return outcome.value;
}

QCoro::Task<> ScreenRunnerSecureStore::write(QString key, QString value)
{
    QFuture<StoreOutcome> job = QtConcurrent::run(m_pool.get(), [state = m_state, key, value] {
        StoreOutcome result;
        // Loading comes first even for a write: save replaces the whole file, so the values
        // already in it must be in the map.
        result.failure = state->load();
        if (result.failure.isEmpty()) {
            state->values->insert(key, value);
            result.failure = state->save();
        }
        return result;
    });
    const StoreOutcome outcome = co_await job;
    if (!outcome.failure.isEmpty())
        throw SecureStoreException(
            QStringLiteral("Secure store: could not write \"%1\": %2").arg(key, outcome.failure));
}

QCoro::Task<> ScreenRunnerSecureStore::remove(QString key)
{
    QFuture<StoreOutcome> job = QtConcurrent::run(m_pool.get(), [state = m_state, key] {
        StoreOutcome result;
        result.failure = state->load();
        // Removing a key that is not there succeeds without touching the file.
        if (result.failure.isEmpty() && state->values->remove(key) > 0)
            result.failure = state->save();
        return result;
    });
    const StoreOutcome outcome = co_await job;
    if (!outcome.failure.isEmpty())
        throw SecureStoreException(
            QStringLiteral("Secure store: could not delete \"%1\": %2").arg(key, outcome.failure));
}

} // namespace tessaron

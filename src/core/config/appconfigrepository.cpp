/*
 * Fetches the one settings document as a model, or writes a model back to it. Both coroutines
 * suspend on the database and let its exceptions reach the caller; the read logs them first.
 */
#include "core/config/appconfigrepository.h"

#include "core/base/redact.h"
#include "core/config/configlogging.h"
#include "core/firebase/firestore.h"

namespace tessaron {

AppConfigRepository::AppConfigRepository(std::shared_ptr<Firestore> firestore) : m_firestore(std::move(firestore)) { }

QCoro::Task<std::optional<AppConfigModel>> AppConfigRepository::getAppConfig()
{
    // The database stays alive for the read even if the repository goes.
    const std::shared_ptr<Firestore> firestore = m_firestore;
    try {
        const DocumentSnapshot snapshot
            = co_await firestore->doc(QLatin1String(Collection), QLatin1String(DocumentId)).get();
        if (!snapshot.exists())
            co_return std::nullopt;
        co_return AppConfigModel::fromFirestore(snapshot);
    } catch (const std::exception &error) {
        // The message is masked because it ends up in a log; a ConversionError from fromFirestore
        // passes here too.
        qCWarning(lcConfig).noquote() << QStringLiteral("Error getting app config: ")
                + redactSecrets(QString::fromUtf8(error.what()));
        throw;
    }
}

QCoro::Task<> AppConfigRepository::updateAppConfig(AppConfigModel model)
{
    const std::shared_ptr<Firestore> firestore = m_firestore;
    // Merging leaves document fields the model does not know as they are, where a plain set would
    // replace the whole document.
    co_await firestore->doc(QLatin1String(Collection), QLatin1String(DocumentId))
        .set(model.toFirestore(), SetOptions {.merge = true});
}

} // namespace tessaron

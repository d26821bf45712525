#pragma once

#include "core/config/appconfigmodel.h"

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

// Reads and writes the document "app_config/settings".
class AppConfigRepository {
public:
    static constexpr auto Collection = "app_config";
    static constexpr auto DocumentId = "settings";

    explicit AppConfigRepository(std::shared_ptr<Firestore> firestore);

    // None when the document does not exist. Failures are written to the
    // console and thrown again.
    QCoro::Task<std::optional<AppConfigModel>> getAppConfig();
    // Merges the model into the document (the server sets "updatedAt").
    QCoro::Task<> updateAppConfig(AppConfigModel model);

private:
    std::shared_ptr<Firestore> m_firestore;
};

} // namespace tessaron

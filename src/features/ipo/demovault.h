#pragma once

#include "core/storage/securestore.h"

#include <QProcessEnvironment>
#include <QSet>

#include <memory>

namespace tessaron {

struct MeroShareCredential;

// A secure store whose user, the first time their vault is read, finds the
// stand-in's demo MeroShare login in it (screen runs, whose store lives in
// memory). The login's secrets are the stand-in's settings
// (TESSARON_STANDIN_DEPOSITORY_PASSWORD, _PIN, _CRN) or their defaults.
class DemoVaultSecureStore final : public SecureStore {
public:
    explicit DemoVaultSecureStore(
        std::shared_ptr<SecureStore> inner, QProcessEnvironment env = QProcessEnvironment::systemEnvironment());
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    static MeroShareCredential demoLogin(const QProcessEnvironment &env);

private:
    std::shared_ptr<SecureStore> m_inner;
    QProcessEnvironment m_env;
    QSet<QString> m_seeded;
};

} // namespace tessaron

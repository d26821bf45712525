#pragma once

#include <QString>

namespace tessaron::standin {

// Salted password hashes: PBKDF2-HMAC-SHA256 with a random 16-byte salt per
// hash, kept as "pbkdf2-sha256$iterations$salt$hash" (base64url), so the
// iteration count may change without breaking stored hashes.
class PasswordHasher {
public:
    static constexpr int DefaultIterations = 120000;

    explicit PasswordHasher(int iterations = DefaultIterations);

    QString hash(const QString &password) const;
    bool verify(const QString &password, const QString &encoded) const;
    int iterations() const { return m_iterations; }

private:
    int m_iterations;
};

} // namespace tessaron::standin

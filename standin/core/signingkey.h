#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaron::standin {

// The secret that signs the stand-in's tokens, and the generation that the
// "expire every issued token" hook moves on: a token minted under an older
// generation counts as expired.
class SigningKey {
public:
    explicit SigningKey(QByteArray secret, int generation = 0);

    // Reads the key file, or creates it with 32 random bytes readable by the
    // owner only; none with a reason when neither works.
    static std::optional<SigningKey> loadOrCreate(const QString &file, QString *error);

    const QByteArray &secret() const { return m_secret; }
    int generation() const { return m_generation; }
    void setGeneration(int generation) { m_generation = generation; }

private:
    QByteArray m_secret;
    int m_generation;
};

} // namespace tessaron::standin

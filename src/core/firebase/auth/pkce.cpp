/*
 * Makes the random verifier first and derives the challenge from it; both use the same unpadded
 * base64url form, which goes into a URL without escaping.
 */
#include "core/firebase/auth/pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace tessaron {

namespace {

QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

QString Pkce::randomToken(int bytes)
{
    // Rounds up to whole 32-bit words: 32 bytes take 8 words, 5 bytes take 2 and leave 3 bytes
    // unused.
    std::vector<quint32> words(std::size_t((bytes + 3) / 4));
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray raw(reinterpret_cast<const char *>(words.data()), bytes);
    return base64Url(raw);
}

QString Pkce::challengeFor(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}

Pkce Pkce::generate()
{
    Pkce pkce;
    // 32 bytes encode to 43 characters, the shortest verifier PKCE permits.
    pkce.verifier = randomToken(VerifierBytes);
    pkce.challenge = challengeFor(pkce.verifier);
    return pkce;
}

} // namespace tessaron

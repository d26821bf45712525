/*
 * Small helpers for secrets and tokens: random tokens, hashes and a comparison for them, all built
 * on one unpadded base64url form that goes safely into URLs.
 */
#include "standin/core/cryptoutil.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace tessaron::standin {

QString randomToken(int bytes)
{
    // Rounds up to whole 32-bit words: 5 bytes need (5 + 3) / 4 = 2 words, and the 3 surplus bytes
    // are dropped below.
    std::vector<quint32> words((bytes + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray raw(reinterpret_cast<const char *>(words.data()), bytes);
    return QString::fromLatin1(toBase64Url(raw));
}

QString sha256Base64Url(const QByteArray &text)
{
    return QString::fromLatin1(toBase64Url(QCryptographicHash::hash(text, QCryptographicHash::Sha256)));
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Gathers every differing bit: 'a' ^ 'b' leaves 3, which later equal bytes cannot clear.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

QByteArray toBase64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool fromBase64Url(const QByteArray &text, QByteArray *bytes)
{
    for (const char c : text) {
        const bool ok
            = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return false;
    }
    // A single leftover character carries 6 bits, too few for a byte, so no encoding has length 5,
    // for example. *bytes is written only on success, and empty text decodes to empty bytes.
    if (text.size() % 4 == 1)
        return false;
    const auto result = QByteArray::fromBase64Encoding(
        text, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *bytes = result.decoded;
    return true;
}

} // namespace tessaron::standin

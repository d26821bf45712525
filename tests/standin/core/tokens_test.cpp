/*
 * Exercises the token core without a server: ID tokens are minted and read back, altered or
 * foreign ones are refused with a reason, passwords are hashed and verified, and the signing key
 * is kept on disk. The token tests share a fixture whose signer and verifier use the same key,
 * project and clock, so a test steers expiry by moving the clock or raising the key's generation.
 * The hasher and key tests stand alone.
 */
#include "fakeclock.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/jwt.h"
#include "standin/core/passwordhasher.h"
#include "standin/core/signingkey.h"
#include "standin/core/tokensigner.h"
#include "standin/core/tokenverifier.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using Failure = TokenVerifier::Failure;

namespace {

// Members initialise in declaration order, so the clock and key must stay above the signer and
// verifier built from them.
class Tokens : public ::testing::Test {
protected:
    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    SigningKey key {QByteArray(32, 'k')};
    TokenSigner signer {key, QStringLiteral("demo-project"), clock};
    TokenVerifier verifier {key, QStringLiteral("demo-project"), clock};

    IdTokenSubject subject() const
    {
        IdTokenSubject s;
        s.uid = QStringLiteral("uid-1");
        s.email = QStringLiteral("a@example.com");
        s.emailVerified = true;
        s.customClaims = QJsonObject {{QStringLiteral("admin"), true}, {QStringLiteral("tier"), QStringLiteral("pro")}};
        return s;
    }
};

// Replaces the payload of a signed token, keeping its header and signature.
QString withPayload(const QString &token, const QJsonObject &payload)
{
    QStringList parts = token.split(QLatin1Char('.'));
    // Part 0 is the header, 1 the payload and 2 the signature. The signature was made over the old
    // payload, so the joined token no longer matches it.
    parts[1] = QString::fromLatin1(toBase64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    return parts.join(QLatin1Char('.'));
}

} // namespace

TEST_F(Tokens, MintedToken_VerifiesWithItsClaims)
{
    const QString token = signer.mintIdToken(subject());
    const auto claims = verifier.verify(token);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->uid, QStringLiteral("uid-1"));
    EXPECT_EQ(claims->email, QStringLiteral("a@example.com"));
    EXPECT_TRUE(claims->emailVerified);
    EXPECT_TRUE(claims->admin);
    EXPECT_EQ(claims->signInProvider, QStringLiteral("password"));
    EXPECT_EQ(claims->claims.value(QStringLiteral("tier")).toString(), QStringLiteral("pro"));
    EXPECT_EQ(claims->claims.value(QStringLiteral("iss")).toString(),
        QStringLiteral("https://securetoken.google.com/demo-project"));
    // JSON numbers come out as doubles; whole seconds of this size convert to qint64 exactly, so
    // the one-hour lifetime can be compared for equality.
    const qint64 iat = qint64(claims->claims.value(QStringLiteral("iat")).toDouble());
    EXPECT_EQ(qint64(claims->claims.value(QStringLiteral("exp")).toDouble()), iat + 3600);
}

TEST_F(Tokens, CustomClaimsCannotReplaceStandardOnes)
{
    IdTokenSubject s = subject();
    s.customClaims.insert(QStringLiteral("sub"), QStringLiteral("someone-else"));
    s.customClaims.insert(QStringLiteral("exp"), 9999999999.0);
    const auto claims = verifier.verify(signer.mintIdToken(s));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->uid, QStringLiteral("uid-1"));
    EXPECT_LT(claims->claims.value(QStringLiteral("exp")).toDouble(), 9999999999.0);
}

TEST_F(Tokens, Expiry_ValidUntilOneHourThenExpired)
{
    const QString token = signer.mintIdToken(subject());
    // 3599 seconds is the last valid second. One more makes the age 3600, equal to exp, and that
    // instant already counts as expired.
    clock.advance(std::chrono::seconds(3599));
    EXPECT_TRUE(verifier.verify(token));
    clock.advance(std::chrono::seconds(1));
    const auto result = verifier.check(token);
    EXPECT_FALSE(result.claims);
    EXPECT_EQ(result.failure, Failure::Expired);
}

TEST_F(Tokens, NewKeyGeneration_ExpiresEveryEarlierToken)
{
    const QString before = signer.mintIdToken(subject());
    // The clock stands still here, so the old token is well within its hour and only the changed
    // generation can expire it. The signer and verifier were built earlier and must see the change
    // made to the fixture's key.
    key.setGeneration(key.generation() + 1);
    EXPECT_EQ(verifier.check(before).failure, Failure::Expired);
    EXPECT_TRUE(verifier.verify(signer.mintIdToken(subject())));
}

TEST_F(Tokens, ForgedOrForeignTokens_AreRefused)
{
    const QString good = signer.mintIdToken(subject());
    QJsonObject payload = Jwt::verify(good, key.secret())->payload;
    payload.insert(QStringLiteral("admin"), false);
    const QString tampered = withPayload(good, payload);

    const QByteArray noneHeader = toBase64Url(R"({"alg":"none","typ":"JWT"})");
    // Keeps the good payload and ends in a dot, so there are still three parts, the last one an
    // empty signature.
    const QString unsigned_
        = QString::fromLatin1(noneHeader) + QLatin1Char('.') + good.section(QLatin1Char('.'), 1, 1) + QLatin1Char('.');
    const SigningKey otherKey(QByteArray(32, 'x'));
    const QString otherSecret = TokenSigner(otherKey, QStringLiteral("demo-project"), clock).mintIdToken(subject());
    const QString otherProject = TokenSigner(key, QStringLiteral("other"), clock).mintIdToken(subject());
    // Signed with the fixture's own key and far from expiry, so neither signature nor age can
    // explain its refusal.
    const QString google
        = signer.mintGoogleToken(QJsonObject {{QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
            {QStringLiteral("sub"), QStringLiteral("123")}, {QStringLiteral("exp"), 9999999999.0}});

    // Malformed covers a failed signature as well as text that is no token at all. WrongProject is
    // expected only for tokens signed with the right key.
    const struct {
        const char *name;
        QString token;
        Failure failure;
    } cases[] = {
        {"tampered payload", tampered, Failure::Malformed},
        {"alg none", unsigned_, Failure::Malformed},
        {"other secret", otherSecret, Failure::Malformed},
        {"other project", otherProject, Failure::WrongProject},
        {"google token", google, Failure::WrongProject},
        {"garbage", QStringLiteral("not.a.token"), Failure::Malformed},
        {"empty", QString(), Failure::Malformed},
    };
    for (const auto &c : cases) {
        const auto result = verifier.check(c.token);
        EXPECT_FALSE(result.claims) << c.name;
        EXPECT_EQ(result.failure, c.failure) << c.name;
    }
}

TEST(PasswordHasher, HashesAreSaltedAndVerifyOnlyTheirPassword)
{
    const PasswordHasher hasher(1000);
    const QString first = hasher.hash(QStringLiteral("demo-pass-123"));
    // The same password hashed again must give another string, yet both verify, so what differs
    // between them has to travel in the stored string.
    const QString second = hasher.hash(QStringLiteral("demo-pass-123"));
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("demo-pass-123")));
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_TRUE(hasher.verify(QStringLiteral("demo-pass-123"), first));
    EXPECT_TRUE(hasher.verify(QStringLiteral("demo-pass-123"), second));
    EXPECT_FALSE(hasher.verify(QStringLiteral("demo-pass-124"), first));
    EXPECT_FALSE(hasher.verify(QString(), first));
}

TEST(PasswordHasher, StoredIterationCountWins_MalformedHashesNeverMatch)
{
    const QString stored = PasswordHasher(1500).hash(QStringLiteral("pw-123456"));
    // The count is read from the stored string, so a hash made with 1500 iterations still verifies
    // in a hasher set to 1000.
    EXPECT_TRUE(PasswordHasher(1000).verify(QStringLiteral("pw-123456"), stored));

    QStringList parts = stored.split(QLatin1Char('$'));
    // The hash came from 1500 iterations; labelled as 1000, it must no longer match what is
    // recomputed from the password.
    const QString otherCount
        = QStringList {parts[0], QStringLiteral("1000"), parts[2], parts[3]}.join(QLatin1Char('$'));
    // The other entries are an empty string, the bare password, a hash without its last field, an
    // unknown scheme and a count of zero; each must simply give false.
    for (const QString &bad : {otherCount, QString(), QStringLiteral("pw-123456"),
             parts.mid(0, 3).join(QLatin1Char('$')), QStringLiteral("md5$1000$abc$def"),
             QStringList {parts[0], QStringLiteral("0"), parts[2], parts[3]}.join(QLatin1Char('$'))})
        EXPECT_FALSE(PasswordHasher(1000).verify(QStringLiteral("pw-123456"), bad)) << bad.toStdString();
}

TEST(SigningKey, CreatedOwnerOnly_ThenReloadedUnchanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("key"));
    QString error;
    const auto created = SigningKey::loadOrCreate(file, &error);
    ASSERT_TRUE(created) << error.toStdString();
    EXPECT_GE(created->secret().size(), 32);
    // The mask leaves out the owner's bits, so the check fails only if group or others can read or
    // write the key.
    EXPECT_EQ(QFile::permissions(file)
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
        QFileDevice::Permissions());
    const auto loaded = SigningKey::loadOrCreate(file, &error);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->secret(), created->secret());
}

TEST(SigningKey, DamagedFile_IsReportedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("key"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("short");
    // Closing flushes the five bytes to disk before the key is loaded from the same path.
    out.close();
    QString error;
    EXPECT_FALSE(SigningKey::loadOrCreate(file, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("short"));
}

// The IPO pages' QML tests run over canned issues, logins and a canned
// result site:
//   import Tessaron.IpoTesting
//   IpoFixture.reset()
//   IpoFixture.applied     // "credId:units" of the last batch sent
#include "core/storage/securestore.h"
#include "features/ipo/ipoapply.h"
#include "features/ipo/ipocheck.h"
#include "features/ipo/ipologins.h"
#include "features/ipo/ipopipelinenotifiers.h"
#include "features/ipo/iporesultnotifier.h"
#include "kits/web/websurface.h"
#include "market/vault/credentialsrepository.h"
#include "market/vault/vaultproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Counted from the present moment, so an issue meant to be open or closed is so on whatever day
// the tests run.
QDateTime daysFromNow(int days)
{
    return QDateTime::currentDateTimeUtc().addDays(days);
}

// Dates may be left out for an issue whose schedule is not known. The company name is built from
// the symbol, so OPENA becomes OPENA Hydro Ltd.
IpoPipelineModel issue(const char *id, const char *symbol, std::optional<QDateTime> open,
    std::optional<QDateTime> close, double subscription = 0)
{
    IpoPipelineModel m;
    m.id = QString::fromLatin1(id);
    m.symbol = QString::fromLatin1(symbol);
    m.company = QStringLiteral("%1 Hydro Ltd.").arg(m.symbol);
    m.units = 1'500'000;
    m.issuePrice = Decimal::fromInt(100);
    m.minApplyUnits = 10;
    m.maxApplyUnits = 100;
    m.openingDate = open;
    m.closingDate = close;
    m.subscriptionPercent = subscription;
    return m;
}

class CannedPipeline final : public IpoPipelineRepository {
public:
    QList<IpoPipelineModel> active() const
    {
        // One issue is open since yesterday and 250 percent subscribed, one opens in four days,
        // and one has no dates.
        return {issue("o1", "OPENA", daysFromNow(-1), daysFromNow(3), 250),
            issue("u1", "SOONB", daysFromNow(4), daysFromNow(8)), issue("u2", "LATERC", std::nullopt, std::nullopt)};
    }
    QCoro::Task<QList<IpoPipelineModel>> fetchAll() override
    {
        QList<IpoPipelineModel> all = active();
        all.append(issue("c1", "GONED", daysFromNow(-9), daysFromNow(-5)));
        co_return all;
    }
    // The given time is not used: the dates move with the real clock, so the same three issues fit
    // at each call.
    QCoro::Task<QList<IpoPipelineModel>> fetchActive(QDateTime) override { co_return active(); }
    QCoro::Task<ClosedIssuePage> fetchClosed(QDateTime, std::optional<IpoPipelineModel> after) override
    {
        ClosedIssuePage page;
        // Only the first page, asked for without a last issue, has content. The next page comes
        // back empty, which ends the paging.
        if (!after)
            page.issues = {issue("c1", "GONED", daysFromNow(-9), daysFromNow(-5))};
        co_return page;
    }
};

// Accepts each item of a batch and notes what was sent, so a QML test can compare it through
// IpoFixture.applied.
class CannedApply final : public ApplyRepository {
public:
    QCoro::Task<ApplyBatchResult> apply(QList<ApplyRequestItem> items, QString) override
    {
        // Cleared on each call, so the list describes the last batch and does not pile up over
        // several.
        applied.clear();
        ApplyBatchResult batch;
        for (const ApplyRequestItem &item : items) {
            // Ten units for the login a1 are noted as a1:10.
            applied << item.credId + QLatin1Char(':') + QString::number(item.units);
            batch.results.append({item.credId, true, std::nullopt});
        }
        co_return batch;
    }
    QStringList applied;
};

MeroShareCredential login(const char *id, const char *label, const char *crn)
{
    MeroShareCredential c;
    c.credId = QString::fromLatin1(id);
    c.label = QString::fromLatin1(label);
    c.dpId = QStringLiteral("13060");
    c.username = QStringLiteral("demo");
    c.password = QStringLiteral("pw");
    c.transactionPin = QStringLiteral("1234");
    c.crn = QString::fromLatin1(crn);
    // Fifteen fixed digits and the last character of the id make the sixteen of a BOID. For a1 it
    // ends in 1, which CannedSite::check reads to decide the result.
    c.boid = QStringLiteral("130130000001234") + QString::fromLatin1(id).right(1);
    return c;
}

// The sentence the vault's lists fail with; none: they answer.
QString &vaultFailure()
{
    // Kept outside the vault object because each container gets a new vault, while the fixture has
    // to reach whichever one is in use.
    static QString failure;
    return failure;
}

class CannedVault final : public CredentialsRepository {
public:
    // The second login has a blank CRN, so the pages also meet a login that is not complete.
    QList<MeroShareCredential> logins {login("a1", "Mine", "CRN1"), login("a2", "Family", "")};
    QCoro::Task<QList<CredentialIndexEntry>> listAll() override { co_return entries(); }
    QCoro::Task<QList<CredentialIndexEntry>> listByType(CredentialType) override
    {
        // Looked up at each call, so a change takes effect on the next listing. As this is a
        // coroutine, the exception reaches the caller when the task is awaited.
        if (!vaultFailure().isEmpty())
            throw VaultException(vaultFailure());
        co_return entries();
    }
    // Gives the whole login, secrets included, where the lists give only id, type and label. An
    // unknown id is an empty answer, not a failure, and the failure sentence has no effect here.
    QCoro::Task<std::optional<MeroShareCredential>> get(QString credId) override
    {
        for (const auto &c : logins) {
            if (c.credId == credId)
                co_return c;
        }
        co_return std::nullopt;
    }
    QCoro::Task<> migrateOnce() override { co_return; }
    // Must stay the same as the id in damageHistory(), or the damaged text would land under a key
    // that this user's history does not use.
    QString currentUid() const override { return QStringLiteral("u1"); }

private:
    QList<CredentialIndexEntry> entries() const
    {
        QList<CredentialIndexEntry> out;
        for (const auto &c : logins)
            out.append({c.credId, CredentialType::meroShare, c.label, {}});
        return out;
    }
};

class CannedSite final : public IpoCdscBridge {
public:
    QCoro::Task<> openSite() override { co_return; }
    QCoro::Task<QList<IpoCdscCompany>> companies() override
    {
        // The first company carries the symbol of the closed issue in CannedPipeline, so the two
        // can be matched; the second has no symbol.
        co_return QList<IpoCdscCompany> {{101, QStringLiteral("Gone Hydro Ltd."), QStringLiteral("GONED"), true},
            {102, QStringLiteral("Fresh Power Ltd."), QString(), false}};
    }
    QCoro::Task<IpoCaptcha> captcha() override { co_return IpoCaptcha {QStringLiteral("k"), QByteArray("png")}; }
    QCoro::Task<IpoSiteAnswer> check(int, QString boid, QString, QString) override
    {
        // The last digit of the BOID decides: a1 is allotted 10 and a2 gets nothing. The company
        // and the captcha text play no part.
        if (boid.endsWith(QLatin1Char('1')))
            co_return IpoSiteAnswer {IpoSiteAnswer::Kind::allotted, QStringLiteral("Congratulation"), 10};
        co_return IpoSiteAnswer {IpoSiteAnswer::Kind::notAllotted, QStringLiteral("Sorry, not alloted"), std::nullopt};
    }
};

class CannedReader final : public CaptchaReader {
public:
    QCoro::Task<QString> read(QByteArray) override { co_return QStringLiteral("12345"); }
};

// A page the test drives: it starts, answers, fails and counts reloads.
class DrivenSurface final : public WebSurface {
    Q_OBJECT
    Q_PROPERTY(int reloads MEMBER m_reloads)
public:
    using WebSurface::WebSurface;
    // Loading and scripts do nothing, so the page's state changes only through the signals the
    // test sends with start(), answer() and fail().
    void load(const QUrl &) override { }
    void runScript(const QString &) override { }
    void reload() override { ++m_reloads; }
    Q_INVOKABLE void start() { Q_EMIT loadStarted(); }
    Q_INVOKABLE void answer(int status)
    {
        // The status goes out before the end of the load, so a listener already knows it when the
        // load ends.
        Q_EMIT httpStatusChanged(status);
        Q_EMIT loadEnded();
    }
    Q_INVOKABLE void fail(const QString &description) { Q_EMIT loadFailed(QStringLiteral("network"), description); }

private:
    int m_reloads = 0;
};

class DrivenSurfaces final : public QObject, public WebSurfaceFactory {
public:
    WebSurface *create(QQuickItem *, const WebSurfaceOptions &) override { return new DrivenSurface(this); }
};

// The object QML tests talk to. It outlives the containers and holds what has to be reached from
// outside them: the apply repository and the current container.
class IpoFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList applied READ applied)
public:
    static IpoFixture &instance()
    {
        static IpoFixture fixture;
        return fixture;
    }
    // Reads the repository's list at the moment of asking. The property has no change signal, so a
    // test has to read it again after a batch.
    QStringList applied() const { return apply->applied; }
    Q_INVOKABLE void reset()
    {
        apply->applied.clear();
        vaultFailure().clear();
    }
    // The vault's lists fail with this sentence (none: they answer); when
    // fresh, a new logins notifier reads them at once.
    Q_INVOKABLE void failVault(const QString &sentence, bool fresh = true)
    {
        vaultFailure() = sentence;
        // Dropping the notifier makes the next reader build a new one, which lists again. Without
        // fresh, the present one keeps what it has until it reloads. The container is null until
        // the override below has run.
        if (fresh && container)
            container->invalidate(meroShareLoginsProvider);
    }

    // The apply history this device keeps is damaged (not a list), or whole again.
    Q_INVOKABLE void damageHistory(bool damaged)
    {
        const QString key = CredentialsRepository::applyHistoryKey(QStringLiteral("u1"));
        std::shared_ptr<SecureStore> store = container->read(secretStoreProvider);
        // The text is not valid JSON, so it cannot be read as a list; removing the key leaves the
        // user with no history at all.
        auto done = damaged ? store->write(key, QStringLiteral("{broken")) : store->remove(key);
        Q_UNUSED(done);
    }

    // Shared with each container in turn, so applied reads from the very object the pages send to.
    std::shared_ptr<CannedApply> apply = std::make_shared<CannedApply>();
    // Not owned; it points at the container that was set up last.
    ProviderContainer *container = nullptr;
};

// Built during static initialization, so the test runner needs no call to know of it. The function
// runs for a container of the named folders and swaps in the canned repositories.
const test::QmlTestOverride ipoFakes({"features/ipo", "desktop/shell"}, [](ProviderContainer &container) {
    IpoFixture &fixture = IpoFixture::instance();
    // Clears the last batch and any vault failure first, so a new container starts from a vault
    // that answers.
    fixture.reset();
    fixture.container = &container;
    container.overrideWithValue<IpoPipelineRepository>(
        ipoPipelineRepositoryProvider, std::make_shared<CannedPipeline>());
    container.overrideWithValue<ApplyRepository>(applyRepositoryProvider, fixture.apply);
    container.overrideWithValue<CredentialsRepository>(credentialsRepositoryProvider, std::make_shared<CannedVault>());
    container.overrideWithValue<IpoCdscBridge>(ipoCdscBridgeProvider, std::make_shared<CannedSite>());
    container.overrideWithValue<CaptchaReader>(captchaReaderProvider, std::make_shared<CannedReader>());
    container.overrideWithValue<WebSurfaceFactory>(webSurfaceFactoryProvider, std::make_shared<DrivenSurfaces>());
    // The static makes the registration happen once although this function can run for several
    // containers. It is given the address of the one fixture, which lives as long as the process.
    static const int registered = qmlRegisterSingletonInstance("Tessaron.IpoTesting", 1, 0, "IpoFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "ipo_qmltest.moc"

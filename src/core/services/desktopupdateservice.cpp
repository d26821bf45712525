/*
 * Finds out whether a newer build is published by fetching a JSON manifest and judging its version
 * and installer address. checkForUpdate() tests the install path and the manifest address, awaits
 * fetchManifest() and gives the body to readManifest(). The steps report trouble by throwing, and
 * checkForUpdate() logs it and answers none. Since the service can be destroyed during the fetch,
 * a shared flag is tested before members are used again.
 */
#include "core/services/desktopupdateservice.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/network/boundedreply.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <coroutine>
#include <stdexcept>

namespace tessaron {

namespace {

// Resumes when the reply finishes or is destroyed, whichever comes first.
struct ReplyDone {
    QPointer<QNetworkReply> reply;

    // A reply that is gone or already finished will not signal again, so waiting for it would
    // never end.
    bool await_ready() const { return !reply || reply->isFinished(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        // Shared by both connections: a reply that finishes is also destroyed later, and resuming
        // the coroutine a second time would be undefined behaviour.
        auto resumed = std::make_shared<bool>(false);
        auto resume = [handle, resumed] {
            if (!*resumed) {
                *resumed = true;
                handle.resume();
            }
        };
        QObject::connect(reply, &QNetworkReply::finished, resume);
        QObject::connect(reply, &QObject::destroyed, resume);
    }
    void await_resume() const { }
};

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// A manifest value: trimmed text, "" when missing or null; any other type fails.
QString textValue(const QJsonObject &manifest, const QString &key)
{
    const QJsonValue value = manifest.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    // A number such as 2 is refused, not converted, and that fails the whole manifest.
    if (!value.isString())
        fail(QStringLiteral("Manifest value \"%1\" is not a text").arg(key));
    return value.toString().trimmed();
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The digits of one version part, without leading zeros ("" for 0).
QString numericPart(const QStringList &parts, qsizetype index)
{
    if (index >= parts.size())
        return {};
    // Part "rc05" gives "05" and then "5", while "0" ends up empty, just like a missing part. So
    // "1.2" and "1.2.0" compare as equal.
    QString digits;
    for (const QChar c : parts.at(index)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros);
}

// Compares digit strings of any length without overflow.
int compareNumbers(const QString &a, const QString &b)
{
    // Without leading zeros the longer string is the larger number, and for equal lengths text
    // order is number order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString defaultInstalledVersion()
{
    QString version = QCoreApplication::applicationVersion();
    // Only Windows reads it from the executable; elsewhere the build's own.
    if (version.isEmpty())
        version = QStringLiteral(TESSARON_APP_VERSION);
    // Drops the build number: "1.4.0+12" becomes "1.4.0".
    const qsizetype plus = version.indexOf(QLatin1Char('+'));
    return (plus < 0 ? version : version.left(plus)).trimmed();
}

} // namespace

// An empty source is replaced by its default here, so both can be called later without a test.
DesktopUpdateService::DesktopUpdateService(Clock &clock, DesktopUpdateSettings settings, TextSource installedVersion,
    TextSource executablePath, QObject *parent)
    : QObject(parent),
      m_clock(clock),
      m_settings(std::move(settings)),
      m_installedVersion(installedVersion ? std::move(installedVersion) : TextSource(defaultInstalledVersion)),
      m_executablePath(executablePath ? std::move(executablePath)
                                      : TextSource([] { return QCoreApplication::applicationFilePath(); })),
      m_network(new QNetworkAccessManager(this))
{
}

DesktopUpdateService::~DesktopUpdateService()
{
    *m_alive = false;
}

bool DesktopUpdateService::isStoreInstallPath(const QString &path)
{
    // The separators on both sides make this match a whole folder name, so a folder called
    // "MyWindowsApps" does not count.
    return QDir::toNativeSeparators(path).toLower().contains(QLatin1String("\\windowsapps\\"));
}

bool DesktopUpdateService::supported() const
{
    try {
        return !isStoreInstallPath(m_executablePath());
    } catch (...) {
        // When the path cannot be read, the program counts as a normal install and the check goes
        // ahead.
        return true;
    }
}

// Turns " v1.4.0+12 " into "1.4.0".
QString DesktopUpdateService::normaliseVersion(const QString &version)
{
    QString v = version.trimmed();
    if (v.startsWith(QLatin1Char('v')) || v.startsWith(QLatin1Char('V')))
        v.remove(0, 1);
    const qsizetype plus = v.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        v.truncate(plus);
    return v.trimmed();
}

bool DesktopUpdateService::isNewer(const QString &latest, const QString &installed)
{
    const QStringList a = latest.split(QLatin1Char('.'));
    const QStringList b = installed.split(QLatin1Char('.'));
    // The first part that differs decides. For "1.10.0" against "1.9.3" the first parts are equal,
    // then "10" is longer than "9", so the answer is true.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int order = compareNumbers(numericPart(a, i), numericPart(b, i));
        if (order != 0)
            return order > 0;
    }
    return false;
}

QCoro::Task<std::optional<DesktopUpdateInfo>> DesktopUpdateService::checkForUpdate()
{
    if (!supported())
        co_return std::nullopt;
    // Keeps the flag readable after the service is gone.
    auto alive = m_alive;
    std::exception_ptr failure;
    try {
        const QString installed = m_installedVersion();
        const QUrl url = m_settings.manifestUrl;
        if (!url.isValid() || url.host().isEmpty())
            fail(QStringLiteral("No update manifest address is configured"));
        // The manifest decides which installer is offered: never fetch it in the clear.
        if (url.scheme() != QLatin1String("https")
            && !(url.scheme() == QLatin1String("http") && isLoopback(url.host())))
            fail(QStringLiteral("The update manifest address must use https"));
        const QByteArray body = co_await fetchManifest(url);
        // Must come before m_settings is read below, which belongs to the service.
        if (!*alive)
            co_return std::nullopt;
        co_return readManifest(body, installed, m_settings.trustedDownloadHost());
    } catch (...) {
        failure = std::current_exception();
    }
    AppLogger::e(QStringLiteral("Desktop update check failed"), errorText(failure));
    co_return std::nullopt;
}

QCoro::Task<QByteArray> DesktopUpdateService::fetchManifest(QUrl url)
{
    QNetworkRequest request(url);
    // The header asks caches on the way for a fresh copy, and the attribute bypasses the local
    // one, so a new release is not hidden by an old manifest.
    request.setRawHeader("Cache-Control", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QPointer<QNetworkReply> reply = m_network->get(request);
    // One time-out covers connecting and each wait for more of the reply.
    BoundedReply bounded(reply, m_clock,
        ReplyLimits {.idleTimeout = Timeout, .overallTimeout = Deadline, .maxBodySize = m_settings.maxManifestSize});

    // A named awaiter: GCC 12 may destroy a braced temporary in co_await twice.
    ReplyDone done {reply};
    co_await done;

    // The reply belongs to m_network, a child of the service, so it is also destroyed with the
    // service. Failing here keeps the code below from touching members that are gone.
    if (!reply)
        fail(QStringLiteral("The update manifest request was dropped"));
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    QByteArray body = bounded.takeBody();
    // Time-out and size are tested before the reply's own error, so their more exact messages win.
    if (const auto timeout = bounded.timedOut()) {
        const auto limit = *timeout == ReplyWatchdog::Timeout::overall ? Deadline : Timeout;
        fail(QStringLiteral("The update manifest request timed out after %1 seconds").arg(limit.count() / 1000));
    }
    if (bounded.tooLarge())
        fail(QStringLiteral("The update manifest is larger than %1 bytes").arg(m_settings.maxManifestSize));
    // Is 0 when no HTTP response arrived.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError)
        fail(QStringLiteral("HTTP %1: %2").arg(status).arg(reply->errorString()));
    if (status < 200 || status > 299)
        fail(QStringLiteral("Unexpected HTTP status %1").arg(status));
    co_return body;
}

std::optional<DesktopUpdateInfo> DesktopUpdateService::readManifest(
    const QByteArray &body, const QString &installed, const QString &trustedHost)
{
    // An empty body means that nothing is offered; it is not a failure.
    if (body.isEmpty())
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Also catches malformed JSON, for which the parser returns a null document.
    if (!document.isObject())
        fail(QStringLiteral("The update manifest is not a JSON object"));
    const QJsonObject manifest = document.object();

    // The Windows key wins, and the general one serves when it is missing, null or blank. Version
    // and installer fall back separately, so one may come from each kind of key.
    QString version = textValue(manifest, QStringLiteral("windowsVersion"));
    if (version.isEmpty())
        version = textValue(manifest, QStringLiteral("version"));
    QString installer = textValue(manifest, QStringLiteral("windowsInstallerUrl"));
    if (installer.isEmpty())
        installer = textValue(manifest, QStringLiteral("url"));
    if (version.isEmpty() || installer.isEmpty())
        return std::nullopt;

    const QString latest = normaliseVersion(version);
    // A version such as "v" or "+5" has nothing left after normalising.
    if (latest.isEmpty())
        return std::nullopt;
    // An equal version is not newer, so it ends here too.
    if (!isNewer(latest, installed)) {
        AppLogger::i(QStringLiteral("Desktop update: up to date (") + installed + QStringLiteral(" >= ") + latest
            + QStringLiteral(")"));
        return std::nullopt;
    }

    // The manifest is not signed: offer only an https installer from the
    // download host we trust.
    const QUrl installerUrl(installer, QUrl::StrictMode);
    // The host must match in full, ignoring case; a subdomain of the trusted host is refused.
    if (!installerUrl.isValid() || installerUrl.scheme() != QLatin1String("https")
        || installerUrl.host().compare(trustedHost, Qt::CaseInsensitive) != 0) {
        // User info, query and fragment may carry credentials, so they are kept out of the log.
        AppLogger::e(QStringLiteral("Desktop update: installer address rejected"),
            installerUrl.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
        return std::nullopt;
    }

    // Read only for an actual offer, so notes of a wrong type cannot fail a check that ends
    // earlier.
    const QString notes = textValue(manifest, QStringLiteral("notes"));
    AppLogger::i(QStringLiteral("Desktop update available: ") + installed + QStringLiteral(" -> ") + latest);
    return DesktopUpdateInfo {installed, latest, notes, installer};
}

} // namespace tessaron

#include "moc_desktopupdateservice.cpp"

/*
 * Checks an installer's Authenticode signature on Windows and compares the signer's name with the
 * configured publisher. verify() answers at once when there is no publisher or no system check;
 * otherwise it runs verifyFile() on a worker thread and awaits the verdict.
 */
#include "features/desk_update/installerverifier.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

// clang-format off
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
// clang-format on

#include <string>
#endif

namespace tessaron {

#ifdef Q_OS_WIN
namespace {

// The signer's display name of a file whose trust state is open, or "".
QString signerName(HANDLE state)
{
    CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(state);
    CRYPT_PROVIDER_SGNR *signer = provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
    CRYPT_PROVIDER_CERT *certificate = signer ? WTHelperGetProvCertFromChain(signer, 0) : nullptr;
    if (!certificate || !certificate->pCert)
        return {};
    // The first call only measures. The length includes the closing null, so 1 means an empty
    // name.
    const DWORD length = CertGetNameStringW(certificate->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
    if (length <= 1)
        return {};
    std::wstring name(length, L'\0');
    CertGetNameStringW(certificate->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name.data(), length);
    return QString::fromWCharArray(name.c_str());
}

InstallerVerdict verifyFile(const QString &path, const QString &publisher)
{
    // fileInfo keeps a bare pointer into this string, so it must live until the closing call
    // below.
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    WINTRUST_FILE_INFO fileInfo {};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();

    WINTRUST_DATA data {};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    // The signer is read from the state that the verify call left open, so this must come before
    // the close.
    const QString signer = status == ERROR_SUCCESS ? signerName(data.hWVTStateData) : QString();
    // The state is released whatever the result was; returning before this would leak it.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);

    // The cast to unsigned makes a negative status print as plain hex: -2146762496 is shown as
    // 0x800b0100.
    if (status != ERROR_SUCCESS)
        return InstallerVerdict::refuse(QStringLiteral("the installer's signature is not valid (0x%1)")
                                            .arg(quint32(status), 8, 16, QLatin1Char('0')));
    // The comparison is exact, including letter case. A signer whose name could not be read is ""
    // and is refused here, as verify() lets no empty publisher through.
    if (signer != publisher)
        return InstallerVerdict::refuse(
            QStringLiteral("the installer is signed by \"%1\", not by \"%2\"").arg(signer, publisher));
    return InstallerVerdict::trust();
}

} // namespace
#endif

AuthenticodeVerifier::AuthenticodeVerifier(QString publisher) : m_publisher(std::move(publisher)) { }

bool AuthenticodeVerifier::available()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QCoro::Task<InstallerVerdict> AuthenticodeVerifier::verify(QString path)
{
#ifdef Q_OS_WIN
    // Without this test an empty publisher would equal the "" that signerName() returns when it
    // finds no name.
    if (m_publisher.isEmpty())
        co_return InstallerVerdict::unchecked(
            QStringLiteral("no publisher is configured to check the installer against"));
    // The chain and revocation checks may reach the network: not on the interface thread.
    const QString publisher = m_publisher;
    // The lambda holds its own copies, so the worker thread does not read this object's members.
    co_return co_await QtConcurrent::run([path, publisher] { return verifyFile(path, publisher); });
#else
    Q_UNUSED(path);
    co_return InstallerVerdict::unchecked(QStringLiteral("the installer's signature cannot be checked on this system"));
#endif
}

} // namespace tessaron

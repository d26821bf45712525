/*
 * Tells passing network failures from other errors, by type for the transport errors and otherwise
 * by searching the message. The exception check and the UI check both fall back on the same phrase
 * test, so adding a phrase there widens both.
 */
#include "app/startup/startuperrors.h"

#include "core/errors/httperror.h"
#include "core/errors/socketerror.h"
#include "core/errors/timeouterror.h"

#include <QStringList>

namespace tessaron {

bool isTransientNetworkErrorText(const QString &text)
{
    static const QStringList phrases = {
        QStringLiteral("SocketException"),
        QStringLiteral("HttpException"),
        QStringLiteral("ClientException"),
        QStringLiteral("Connection closed"),
        QStringLiteral("Connection reset"),
        QStringLiteral("Connection refused"),
        QStringLiteral("Connection terminated"),
        QStringLiteral("Failed host lookup"),
        QStringLiteral("Unable to resolve host"),
        QStringLiteral("No internet connection"),
        QStringLiteral("Network is unreachable"),
        QStringLiteral("Software caused connection abort"),
        QStringLiteral("connection error"),
        QStringLiteral("connection timeout"),
        QStringLiteral("receive timeout"),
        QStringLiteral("send timeout"),
        QStringLiteral("timed out"),
    };
    // The search is case-sensitive and finds a phrase inside longer text; the retry-limit code
    // below counts only at the very end.
    for (const QString &phrase : phrases) {
        if (text.contains(phrase))
            return true;
    }
    return text.contains(QLatin1String("unavailable")) || text.endsWith(QLatin1String("/retry-limit-exceeded"));
}

bool isTransientNetworkError(const std::exception_ptr &error)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so it is ruled out first.
    if (!error)
        return false;
    try {
        // Rethrowing is how the held type is found. The three transport types count as transient
        // whatever their text says; other standard exceptions are judged by what(), and anything
        // else is not transient.
        std::rethrow_exception(error);
    } catch (const SocketError &) {
        return true;
    } catch (const TimeoutError &) {
        return true;
    } catch (const HttpError &) {
        return true;
    } catch (const std::exception &e) {
        return isTransientNetworkErrorText(QString::fromUtf8(e.what()));
    } catch (...) {
        return false;
    }
}

bool isNonFatalUiError(const QString &library, const QString &exceptionText)
{
    return library == QLatin1String("image resource service") || isTransientNetworkErrorText(exceptionText);
}

} // namespace tessaron

/*
 * Stateless checks turn form input into fixed English messages, testing for emptiness before
 * format or length, so a blank field gets a prompt and not a complaint about its form.
 */
#include "features/auth/authvalidators.h"

#include <QRegularExpression>

namespace tessaron {

bool AuthValidators::isEmail(const QString &text)
{
    // Word characters are ASCII letters, digits and "_" only. The last label
    // has two characters or more: "company.online" is a domain.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9_\\-\\.]+@([A-Za-z0-9_\\-]+\\.)+[A-Za-z0-9_\\-]{2,}$"));
    return pattern.match(text).hasMatch();
}

QString AuthValidators::email(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter your email");
    if (!isEmail(text))
        return QStringLiteral("Please enter a valid email");
    return {};
}

QString AuthValidators::fullName(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter your full name");
    // Trimming serves the count only. Three blanks get past the empty test above, but trim to size
    // 0 and fail here.
    if (text.trimmed().size() < 2)
        return QStringLiteral("Name must be at least 2 characters");
    return {};
}

QString AuthValidators::password(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter your password");
    // Nothing is trimmed, so blanks count. QString counts UTF-16 units: an emoji outside the basic
    // plane counts as two.
    if (text.size() < 6)
        return QStringLiteral("Password must be at least 6 characters");
    return {};
}

QString AuthValidators::confirmPassword(const QString &text, const QString &password)
{
    if (text.isEmpty())
        return QStringLiteral("Please confirm your password");
    if (text != password)
        return QStringLiteral("Passwords do not match");
    return {};
}

QString AuthValidators::newPassword(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Please enter a new password");
    // Stricter than password(): a text of 7 passes there and fails here.
    if (text.size() < 8)
        return QStringLiteral("Password must be at least 8 characters");
    return {};
}

} // namespace tessaron

#include "moc_authvalidators.cpp"

/*
 * Rewrites snake_case tokens through the caller's lookup, copies the text between matches
 * unchanged and collapses white space last.
 */
#include "features/desk_notifications/notificationtext.h"

#include <QRegularExpression>

namespace tessaron {

QString plainNotificationText(const QString &text, const FeatureTitleLookup &featureTitle)
{
    if (!featureTitle)
        return text.simplified();
    // At least one underscore is required: "rsi_filter" matches, "rsi" does not.
    static const QRegularExpression token(QStringLiteral("\\b[a-z][a-z0-9]*(?:_[a-z0-9]+)+\\b"));
    QString out;
    qsizetype from = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(from, match.capturedStart() - from);
        // A token without a title stays as written.
        out += featureTitle(match.captured()).value_or(match.captured());
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.simplified();
}

} // namespace tessaron

#pragma once

#include "market/depository_import/depositoryrows.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace tessaron {

// A signed-in session: the "authorization" header of the sign-in, sent back
// as it came. Lives only as long as the operation that opened it.
struct MeroShareSession {
    QString token;
};

// One depository participant (a broker or bank).
struct MeroShareDp {
    QString code; // the five-digit number users know
    int id = 0; // the back end's own id, sent at sign-in
    QString name;

    // The picker's search by the trimmed, lower-cased query: anywhere in the
    // code, or at the start of the name or of one of its words (runs of a-z
    // and 0-9); an empty query finds everyone.
    bool matches(const QString &query) const;

    friend bool operator==(const MeroShareDp &, const MeroShareDp &) = default;
};

struct MeroShareOwnDetail {
    QString name;
    QString demat; // the BOID
    QString clientCode;
};

enum class MeroShareErrorKind { wafBlocked, badCredentials, accountBlocked, unknownDp, network, unknown };

QString toString(MeroShareErrorKind kind); // "MeroShareErrorKind.wafBlocked", ...

// Every failure of an exchange with the depository: its kind, the sentence
// users see, and a detail for logs (status, path, parser text) that never
// holds a secret.
class MeroShareException : public std::exception {
public:
    MeroShareException(MeroShareErrorKind kind, QString message, std::optional<QString> detail = std::nullopt);

    MeroShareErrorKind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const std::optional<QString> &detail() const { return m_detail; }
    // "MeroShareException(MeroShareErrorKind.<kind>): <message> | <detail>"
    QString toString() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    MeroShareErrorKind m_kind;
    QString m_message;
    std::optional<QString> m_detail;
    QByteArray m_what;
};

// Readers of the depository's replies.
namespace MeroShareWire {
// Absent or null 0; a number as it is; text without ",", trimmed, "" or "-"
// 0, else its decimal value or 0.
Decimal toDecimal(const QJsonValue &value);
// The calendar day of an ISO date or date-time (the UTC day when it has a
// zone), as a Nepal midnight; `now` when absent or unreadable.
QDateTime parseDate(const QJsonValue &value, const QDateTime &now);
// The firewall's block page: "request rejected", or "support id" with "<html".
bool looksLikeWafBlock(const QString &text);
// Whole seconds in UTC with ".000Z".
QString isoDate(const QDateTime &time);

MeroShareTransactionRow transactionRowOf(const QJsonObject &json, const QDateTime &now);
MeroSharePortfolioRow portfolioRowOf(const QJsonObject &json);
} // namespace MeroShareWire

} // namespace tessaron

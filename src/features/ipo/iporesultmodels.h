#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

namespace tessaron {

struct IpoBoidModel {
    QString credId;
    QString label;
    QString boid;
    bool operator==(const IpoBoidModel &) const = default;
};

struct IpoCdscCompany {
    int id = 0;
    QString name;
    QString scrip;
    bool published = false;
    bool operator==(const IpoCdscCompany &) const = default;
};

enum class IpoCheckOutcome { allotted, notAllotted, error };

enum class IpoCheckStatus { pending, checking, done };

struct IpoCheckResult {
    IpoBoidModel boid;
    IpoCheckStatus status = IpoCheckStatus::pending;
    std::optional<IpoCheckOutcome> outcome;
    QString message;
    std::optional<int> units;
    // When the result site answered; none for the page's own fallback error.
    std::optional<QDateTime> checkedAt;
    bool operator==(const IpoCheckResult &) const = default;
};

struct IpoShareEntry {
    QString label;
    QString boid;
    IpoCheckOutcome outcome = IpoCheckOutcome::error;
    std::optional<int> units;
    bool operator==(const IpoShareEntry &) const = default;
};

// The bridge's failure; its text form is "IpoCdscBridgeException: " and the message.
class IpoCdscBridgeException : public std::exception {
public:
    explicit IpoCdscBridgeException(QString message);
    const QString &message() const { return m_message; }
    QString toString() const { return QStringLiteral("IpoCdscBridgeException: ") + m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

namespace iporesult {
QString outcomeName(IpoCheckOutcome outcome);
// The scrip, or "IPO" when empty (tags).
QString scripTag(const QString &scrip);
// "allotted" for an absent outcome reads as error everywhere it is shown.
IpoCheckOutcome shownOutcome(const std::optional<IpoCheckOutcome> &outcome);
bool isBadBoid(const QString &message);
QString meaningText(const IpoCheckResult &result);
QString caption(const IpoCdscCompany &company, IpoCheckOutcome outcome, const QString &webSite);
// company id | credential id | outcome name.
QString contentKey(const IpoCdscCompany &company, const IpoCheckResult &result);
QString chipText(IpoCheckOutcome outcome);
QString heroTitle(IpoCheckOutcome outcome);
// Single card headline and batch row status.
QString headline(IpoCheckOutcome outcome);
QString rowStatus(const IpoShareEntry &entry);
// "Dec 20, 2:05 PM" in Nepal time.
QString checkedText(const QDateTime &instant);

// The batch card's rows: allotted first (order otherwise kept), at most 6,
// and the line that counts the rest ("+ 3 more accounts"), empty when none.
struct BatchSelection {
    QList<IpoShareEntry> shown;
    QString moreLine;
    int allottedCount = 0;
    int total = 0;
};
BatchSelection selectBatch(const QList<IpoShareEntry> &entries);
// One entry per saved BOID whose check is done with an outcome, in BOID order.
QList<IpoShareEntry> shareEntries(const QList<IpoBoidModel> &boids, const QList<IpoCheckResult> &results);
} // namespace iporesult

} // namespace tessaron

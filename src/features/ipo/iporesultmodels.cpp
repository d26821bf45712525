/*
 * Turns the results of allotment checks into the texts and rows that are shown and shared. A
 * result holds an optional outcome, and shownOutcome() turns a missing one into an error before
 * meaningText() or contentKey() use it. For several accounts, shareEntries() joins the saved
 * accounts with their finished checks, and selectBatch() cuts such a list to what one card holds.
 * Nothing here keeps state between calls.
 */
#include "features/ipo/iporesultmodels.h"

#include "core/time/markettime.h"

#include <QLocale>

#include <algorithm>

namespace tessaron {

// m_what is built from toString(), which reads m_message, so m_message must stay declared first.
// Holding the bytes keeps the pointer from what() valid as long as the exception lives.
IpoCdscBridgeException::IpoCdscBridgeException(QString message)
    : m_message(std::move(message)), m_what(toString().toUtf8())
{
}

namespace iporesult {

QString outcomeName(IpoCheckOutcome outcome)
{
    switch (outcome) {
    case IpoCheckOutcome::allotted: return QStringLiteral("allotted");
    case IpoCheckOutcome::notAllotted: return QStringLiteral("notAllotted");
    case IpoCheckOutcome::error: return QStringLiteral("error");
    }
    return QStringLiteral("error");
}

QString scripTag(const QString &scrip)
{
    return scrip.isEmpty() ? QStringLiteral("IPO") : scrip;
}

IpoCheckOutcome shownOutcome(const std::optional<IpoCheckOutcome> &outcome)
{
    return outcome.value_or(IpoCheckOutcome::error);
}

bool isBadBoid(const QString &message)
{
    // Lowered first, so the words match in whichever case the message is written; the word demat
    // alone is enough too.
    const QString lower = message.toLower();
    return lower.contains(QLatin1String("invalid boid"))
        || (lower.contains(QLatin1String("boid")) && lower.contains(QLatin1String("invalid")))
        || lower.contains(QLatin1String("demat"));
}

QString meaningText(const IpoCheckResult &result)
{
    const QString settles = QStringLiteral(" They will appear in your Demat / MeroShare once CDSC settles the issue.");
    switch (shownOutcome(result.outcome)) {
    case IpoCheckOutcome::allotted:
        // A missing or zero count falls through to the sentence without a number.
        if (result.units.value_or(0) >= 1) {
            return QStringLiteral("Congratulations! ") + QString::number(*result.units)
                + QStringLiteral(" units were allotted to this account.") + settles;
        }
        return QStringLiteral("Congratulations! Shares were allotted to this account.") + settles;
    case IpoCheckOutcome::notAllotted:
        return QStringLiteral("Sorry, not alloted for this BOID. Any amount blocked for this application is released "
                              "back by your bank — better luck on the next issue!");
    case IpoCheckOutcome::error: break;
    }
    // The message matters only for an error, where it decides between correcting the number and
    // simply trying again.
    if (isBadBoid(result.message))
        return QStringLiteral("This BOID looks incorrect. Double-check the 16-digit number and run the check again.");
    return QStringLiteral("We couldn't confirm this result. Run the check again in a moment.");
}

QString caption(const IpoCdscCompany &company, IpoCheckOutcome outcome, const QString &webSite)
{
    const QString scrip = company.scrip.isEmpty() ? QStringLiteral("this IPO") : company.scrip;
    if (outcome == IpoCheckOutcome::allotted)
        return QStringLiteral("I got allotted in ") + scrip + QStringLiteral(" 🎉 Check yours free on Tessaron 👉 ")
            + webSite;
    // A refusal and an error share this wording, which does not give the outcome away.
    return scrip + QStringLiteral(" IPO result — checked on Tessaron 👉 ") + webSite;
}

QString contentKey(const IpoCdscCompany &company, const IpoCheckResult &result)
{
    // Company 12 and credential c1 without an outcome give 12|c1|error. Units are left out, so a
    // change in them alone keeps the key.
    return QString::number(company.id) + QLatin1Char('|') + result.boid.credId + QLatin1Char('|')
        + outcomeName(shownOutcome(result.outcome));
}

QString chipText(IpoCheckOutcome outcome)
{
    switch (outcome) {
    case IpoCheckOutcome::allotted: return QStringLiteral("Allotted");
    case IpoCheckOutcome::notAllotted: return QStringLiteral("Not allotted");
    case IpoCheckOutcome::error: break;
    }
    return QStringLiteral("Error");
}

QString heroTitle(IpoCheckOutcome outcome)
{
    switch (outcome) {
    case IpoCheckOutcome::allotted: return QStringLiteral("Allotted 🎉");
    case IpoCheckOutcome::notAllotted: return QStringLiteral("Not allotted");
    case IpoCheckOutcome::error: break;
    }
    return QStringLiteral("Couldn't check");
}

QString headline(IpoCheckOutcome outcome)
{
    switch (outcome) {
    case IpoCheckOutcome::allotted: return QStringLiteral("ALLOTTED 🎉");
    case IpoCheckOutcome::notAllotted: return QStringLiteral("NOT ALLOTTED");
    case IpoCheckOutcome::error: break;
    }
    return QStringLiteral("COULDN'T CHECK");
}

QString rowStatus(const IpoShareEntry &entry)
{
    switch (entry.outcome) {
    case IpoCheckOutcome::allotted:
        // A count of 20 reads "20 units"; an allotment with no count, or zero, is shown by its
        // name alone.
        return entry.units.value_or(0) >= 1 ? QString::number(*entry.units) + QStringLiteral(" units")
                                            : QStringLiteral("Allotted");
    case IpoCheckOutcome::notAllotted: return QStringLiteral("Not allotted");
    case IpoCheckOutcome::error: break;
    }
    return QStringLiteral("Error");
}

QString checkedText(const QDateTime &instant)
{
    // The C locale keeps month names and AM/PM in English on any device. 08:20 UTC becomes 2:05
    // PM.
    return QLocale::c().toString(MarketTime::toNepal(instant), QStringLiteral("MMM d, h:mm AP"));
}

BatchSelection selectBatch(const QList<IpoShareEntry> &entries)
{
    BatchSelection selection;
    QList<IpoShareEntry> sorted = entries;
    // An allotted entry goes before any other; the rest compare equal, and the stable sort keeps
    // them as given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const IpoShareEntry &a, const IpoShareEntry &b) {
        return a.outcome == IpoCheckOutcome::allotted && b.outcome != IpoCheckOutcome::allotted;
    });
    selection.total = int(entries.size());
    for (const IpoShareEntry &entry : entries)
        selection.allottedCount += entry.outcome == IpoCheckOutcome::allotted ? 1 : 0;
    selection.shown = sorted.mid(0, 6);
    // Nine entries show 6 and give "+ 3 more accounts"; seven give "+ 1 more account".
    const int left = selection.total - int(selection.shown.size());
    if (left > 0)
        selection.moreLine = QStringLiteral("+ %1 more account%2").arg(left).arg(left == 1 ? "" : "s");
    return selection;
}

QList<IpoShareEntry> shareEntries(const QList<IpoBoidModel> &boids, const QList<IpoCheckResult> &results)
{
    QList<IpoShareEntry> entries;
    for (const IpoBoidModel &boid : boids) {
        // The first finished result for an account wins. Checks still pending give no entry,
        // finished errors do.
        for (const IpoCheckResult &result : results) {
            if (result.boid.credId == boid.credId && result.status == IpoCheckStatus::done && result.outcome) {
                entries.append({boid.label, boid.boid, *result.outcome, result.units});
                break;
            }
        }
    }
    return entries;
}

} // namespace iporesult

} // namespace tessaron

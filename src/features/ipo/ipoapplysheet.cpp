#include "features/ipo/ipoapplysheet.h"

#include "core/base/decimal.h"
#include "core/base/detached.h"
#include "core/time/figureformat.h"
#include "features/ipo/ipopipelinemodel.h"

namespace tessaron {

ApplySheetModel::ApplySheetModel(QObject *parent) : QObject(parent) { }

void ApplySheetModel::setMinApplyUnits(int units)
{
    if (m_min == units)
        return;
    m_min = units;
    Q_EMIT changed();
}

void ApplySheetModel::setMaxApplyUnits(int units)
{
    if (m_max == units)
        return;
    m_max = units;
    Q_EMIT changed();
}

void ApplySheetModel::setIssuePrice(const QString &price)
{
    if (m_price == price)
        return;
    m_price = price;
    Q_EMIT changed();
}

void ApplySheetModel::setAccounts(QList<ApplyAccount> accounts)
{
    m_accounts = std::move(accounts);
    for (const ApplyAccount &account : std::as_const(m_accounts)) {
        if (!m_units.contains(account.credId))
            m_units.insert(account.credId, QString::number(defaultUnits()));
    }
    m_loading = false;
    Q_EMIT changed();
}

bool ApplySheetModel::isSelected(const ApplyAccount &account) const
{
    return m_marks.value(account.credId, false);
}

QVariantList ApplySheetModel::accountRows() const
{
    QVariantList rows;
    rows.reserve(m_accounts.size());
    for (const ApplyAccount &account : m_accounts) {
        const bool selected = isSelected(account);
        const QString units = m_units.value(account.credId);
        rows.append(QVariantMap {
            {QStringLiteral("credId"), account.credId},
            {QStringLiteral("label"), account.login.label},
            {QStringLiteral("subtitle"), account.subtitle},
            {QStringLiteral("missing"), account.missing},
            {QStringLiteral("chip"), missingChip(account.missing)},
            {QStringLiteral("complete"), account.missing.isEmpty()},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("units"), units},
            {QStringLiteral("unitsError"), selected ? ipoapply::validateUnits(units, m_min, m_max) : QString()},
        });
    }
    return rows;
}

void ApplySheetModel::setSelected(const QString &credId, bool selected)
{
    for (const ApplyAccount &account : std::as_const(m_accounts)) {
        // An incomplete login cannot be marked.
        if (account.credId == credId && (account.missing.isEmpty() || !selected)) {
            m_marks.insert(credId, selected);
            Q_EMIT changed();
            return;
        }
    }
}

void ApplySheetModel::setUnitsText(const QString &credId, const QString &text)
{
    if (m_units.value(credId) == text)
        return;
    m_units.insert(credId, text);
    Q_EMIT changed();
}

QString ApplySheetModel::labelOf(const QString &credId) const
{
    for (const ApplyAccount &account : m_accounts) {
        if (account.credId == credId)
            return account.login.label;
    }
    return QStringLiteral("Unknown");
}

int ApplySheetModel::selectedCount() const
{
    int count = 0;
    for (auto it = m_marks.cbegin(); it != m_marks.cend(); ++it)
        count += it.value() ? 1 : 0;
    return count;
}

int ApplySheetModel::totalUnits() const
{
    int total = 0;
    for (const ApplyAccount &account : m_accounts) {
        if (isSelected(account))
            total += ipoapply::unitsOf(m_units.value(account.credId));
    }
    return total;
}

QString ApplySheetModel::totalText() const
{
    const int n = selectedCount();
    return QString::number(n) + (n == 1 ? QStringLiteral(" account") : QStringLiteral(" accounts"))
        + QStringLiteral(" · ") + QString::number(totalUnits()) + QStringLiteral(" units");
}

QString ApplySheetModel::amountText() const
{
    const Decimal price = Decimal::fromString(m_price).value_or(Decimal());
    if (price <= Decimal())
        return {};
    return FigureFormat::amount(price * Decimal::fromInt(totalUnits()), 0);
}

bool ApplySheetModel::hasUnitsError() const
{
    for (const ApplyAccount &account : m_accounts) {
        if (isSelected(account) && !ipoapply::validateUnits(m_units.value(account.credId), m_min, m_max).isEmpty())
            return true;
    }
    return false;
}

QString ApplySheetModel::buttonLabel() const
{
    const int n = selectedCount();
    if (n == 0)
        return QStringLiteral("Select an account");
    return QStringLiteral("Apply to ") + QString::number(n)
        + (n == 1 ? QStringLiteral(" account") : QStringLiteral(" accounts"));
}

bool ApplySheetModel::canSubmit(bool inFlight) const
{
    return selectedCount() >= 1 && !hasUnitsError() && !inFlight;
}

QList<ApplyRequestItem> ApplySheetModel::buildItems() const
{
    QList<ApplyRequestItem> items;
    for (const ApplyAccount &account : m_accounts) {
        if (!isSelected(account))
            continue;
        const int units = ipoapply::unitsOf(m_units.value(account.credId));
        if (units < 1)
            continue;
        items.append({account.credId, units, account.login});
    }
    return items;
}

void ApplySheetModel::submitTo(ApplyNotifier *notifier) const
{
    QList<ApplyRequestItem> items = buildItems();
    if (!notifier || items.isEmpty())
        return;
    startDetached(notifier->submit(std::move(items))); // the notifier keeps its own state
}

QString ApplySheetModel::missingChip(const QStringList &missing)
{
    if (missing.isEmpty())
        return {};
    if (missing.size() == 1)
        return QStringLiteral("Add ") + missing.first() + QStringLiteral(" to use");
    return QStringLiteral("Complete details to use");
}

} // namespace tessaron

#include "moc_ipoapplysheet.cpp"

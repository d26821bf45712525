#include "features/admin_research/researchchecks.h"

#include "features/admin_research/researchinput.h"

#include <QLatin1Char>

#include <cmath>
#include <limits>
#include <optional>

namespace tessaron::researchchecks {

void readRequiredNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems)
{
    const QString text = values.value(key).toString();
    if (text.trimmed().isEmpty()) {
        problems.insert(key, QStringLiteral("Required"));
        return;
    }
    if (const std::optional<double> value = researchinput::readNumber(text))
        target = *value;
    else
        problems.insert(key, QStringLiteral("Invalid"));
}

void readWholeNumber(int &target, const QVariantMap &values, const QString &key, QVariantMap &problems)
{
    const QString text = values.value(key).toString();
    const std::optional<double> value
        = text.contains(QLatin1Char('.')) ? std::nullopt : researchinput::readNumber(text);
    if (value && *value == std::trunc(*value) && std::abs(*value) <= std::numeric_limits<int>::max()) {
        // A count of days or touches: a negative one would be stored as typed.
        if (*value < 0)
            problems.insert(key, QStringLiteral("\"%1\" is below zero").arg(text.trimmed()));
        else
            target = int(*value);
    } else {
        problems.insert(key, QStringLiteral("\"%1\" is not a whole number").arg(text.trimmed()));
    }
}

void readRequiredText(
    QString &target, const QVariantMap &values, const QString &key, const QString &message, QVariantMap &problems)
{
    target = values.value(key).toString();
    if (target.isEmpty())
        problems.insert(key, message);
}

void fillLevel(QVariantMap &values, const QString &key, double value, bool editing)
{
    values.insert(key, editing && value > 0 ? researchinput::numberText(value) : QString());
}

void fillCount(QVariantMap &values, const QString &key, int value, bool editing)
{
    values.insert(key, editing && value > 0 ? QString::number(value) : QString());
}

bool checksLevel(const QString &label, int lines)
{
    return (lines <= 1 && label.contains(QLatin1String("Support"))) || label.contains(QLatin1String("Resistance"));
}

} // namespace tessaron::researchchecks

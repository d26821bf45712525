#include "features/admin_research/researchform.h"

#include "core/base/typednumber.h"
#include "features/admin_research/researchinput.h"

#include <optional>

namespace tessaron::researchform {

void readNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems)
{
    const QString text = values.value(key).toString();
    if (const std::optional<double> value = researchinput::readNumber(text))
        target = *value;
    else
        problems.insert(key, typednumber::refusal(text));
}

void fillNumber(QVariantMap &values, const QString &key, double value, bool editing)
{
    values.insert(key, editing ? researchinput::numberText(value) : QString());
}

QVariantMap field(
    const QString &key, const QString &label, const QString &type, int lines, const QString &section, bool half)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("type"), type},
        {QStringLiteral("lines"), lines}, {QStringLiteral("section"), section}, {QStringLiteral("half"), half}};
}

} // namespace tessaron::researchform

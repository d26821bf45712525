#include "features/admin_research/researchchoices.h"

#include "features/admin_research/researchform.h"

#include <QVariantList>

namespace tessaron::researchchoices {

QVariantMap dropdown(const QString &key, const QString &label, const QList<QPair<QString, QString>> &options,
    const QString &hint, const QString &section, bool half)
{
    QVariantMap field = researchform::field(key, label, QStringLiteral("dropdown"), 1, section, half);
    QVariantList list;
    for (const auto &[value, text] : options)
        list.append(QVariantMap {{QStringLiteral("value"), value}, {QStringLiteral("label"), text}});
    field.insert(QStringLiteral("options"), list);
    field.insert(QStringLiteral("hint"), hint);
    return field;
}

QVariantMap dropdown(
    const QString &key, const QString &label, const QStringList &options, const QString &hint, const QString &section)
{
    QList<QPair<QString, QString>> pairs;
    for (const QString &option : options)
        pairs.append({option, option});
    return dropdown(key, label, pairs, hint, section);
}

QVariantMap check(const QString &key, const QString &label, const QString &section)
{
    return researchform::field(key, label, QStringLiteral("check"), 1, section);
}

QVariantMap hinted(QVariantMap field, const QString &hint)
{
    field.insert(QStringLiteral("hint"), hint);
    return field;
}

} // namespace tessaron::researchchoices

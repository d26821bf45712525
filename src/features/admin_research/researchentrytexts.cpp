/*
 * Builds the map of wording for a kind's page and sheet, mixing the caller's titles with fixed
 * entry phrases.
 */
#include "features/admin_research/researchentrytexts.h"

namespace tessaron::researchentry {

QVariantMap texts(const QString &title, const QString &emptyTitle, const QString &addTitle, const QString &added,
    const QString &updated)
{
    // ResearchEditorOf picks its success message by the keys "added" and "updated", so they must
    // keep these names; "dated" and "stock" are flags, not wording.
    return {{QStringLiteral("title"), title}, {QStringLiteral("emptyTitle"), emptyTitle},
        {QStringLiteral("emptyHint"), QStringLiteral("Tap + to add your first entry")},
        {QStringLiteral("addTitle"), addTitle}, {QStringLiteral("editTitle"), QStringLiteral("Edit Entry")},
        {QStringLiteral("addButton"), QStringLiteral("Add")}, {QStringLiteral("editButton"), QStringLiteral("Update")},
        {QStringLiteral("added"), added}, {QStringLiteral("updated"), updated},
        {QStringLiteral("deleteTitle"), QStringLiteral("Delete Entry")}, {QStringLiteral("dated"), true},
        {QStringLiteral("stock"), true}};
}

} // namespace tessaron::researchentry

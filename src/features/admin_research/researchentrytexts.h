#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron::researchentry {

// The texts the one-stock, dated kinds share: "Edit Entry", "Add"/"Update",
// "Delete Entry", "Tap + to add your first entry"; the success words given.
QVariantMap texts(const QString &title, const QString &emptyTitle, const QString &addTitle,
    const QString &added = QStringLiteral("Added"), const QString &updated = QStringLiteral("Updated"));

} // namespace tessaron::researchentry

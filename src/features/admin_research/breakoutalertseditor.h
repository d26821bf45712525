#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/admin_research/researcheditor.h"
#include "features/premium_content/researchnotifiers.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A trade idea on one stock: the pattern, buy level, stop loss, targets,
// risk, status and the reasoning behind it.
struct BreakoutAlertsKind {
    using Record = BreakoutAlertModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using BreakoutAlertsEditor = ResearchEditorOf<BreakoutAlertsKind>;

inline const auto adminBreakoutAlertsEditorProvider = construct<BreakoutAlertsEditor>(
    "adminBreakoutAlertsEditorProvider", ProviderLifetime::AutoDispose, adminBreakoutAlertsProvider, clockProvider);

// QML: BreakoutAlertsEditorWatch { id: editor } gives editor.value.
class BreakoutAlertsEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit BreakoutAlertsEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminBreakoutAlertsEditorProvider);
    }
};

} // namespace tessaron

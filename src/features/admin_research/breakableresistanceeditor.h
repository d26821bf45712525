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

// A stock expected to break its resistance: the closing and next
// resistance and support and the entry price.
struct BreakableResistanceKind {
    using Record = BreakableResistanceModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using BreakableResistanceEditor = ResearchEditorOf<BreakableResistanceKind>;

inline const auto adminBreakableResistanceEditorProvider
    = construct<BreakableResistanceEditor>("adminBreakableResistanceEditorProvider", ProviderLifetime::AutoDispose,
        adminBreakableResistanceProvider, clockProvider);

// QML: BreakableResistanceEditorWatch { id: editor } gives editor.value.
class BreakableResistanceEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit BreakableResistanceEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminBreakableResistanceEditorProvider);
    }
};

} // namespace tessaron

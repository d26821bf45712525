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

// A stock moving sideways in a band: its bounds, the next levels, how many
// days it held and how often each bound was touched.
struct StrongConsolidationKind {
    using Record = StrongConsolidationModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using StrongConsolidationEditor = ResearchEditorOf<StrongConsolidationKind>;

inline const auto adminStrongConsolidationEditorProvider
    = construct<StrongConsolidationEditor>("adminStrongConsolidationEditorProvider", ProviderLifetime::AutoDispose,
        adminStrongConsolidationProvider, clockProvider);

// QML: StrongConsolidationEditorWatch { id: editor } gives editor.value.
class StrongConsolidationEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit StrongConsolidationEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminStrongConsolidationEditorProvider);
    }
};

} // namespace tessaron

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

// A stock near support: its ladder of immediate, major and next levels (the
// levels must be given), the entry price, the support kind and the trend.
struct StocksNearSupportKind {
    using Record = StocksNearSupportModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using StocksNearSupportEditor = ResearchEditorOf<StocksNearSupportKind>;

inline const auto adminStocksNearSupportEditorProvider
    = construct<StocksNearSupportEditor>("adminStocksNearSupportEditorProvider", ProviderLifetime::AutoDispose,
        adminStocksNearSupportProvider, clockProvider);

// QML: StocksNearSupportEditorWatch { id: editor } gives editor.value.
class StocksNearSupportEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit StocksNearSupportEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminStocksNearSupportEditorProvider);
    }
};

} // namespace tessaron

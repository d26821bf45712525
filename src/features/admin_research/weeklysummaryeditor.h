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

// The wrap-up of one week: the index's close and change, the turnover, the
// major news and the analysis. Its sector table and movers are kept as
// stored; this sheet does not show them.
struct WeeklySummaryKind {
    using Record = WeeklySummaryModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using WeeklySummaryEditor = ResearchEditorOf<WeeklySummaryKind>;

inline const auto adminWeeklySummaryEditorProvider = construct<WeeklySummaryEditor>(
    "adminWeeklySummaryEditorProvider", ProviderLifetime::AutoDispose, adminWeeklySummaryProvider, clockProvider);

// QML: WeeklySummaryEditorWatch { id: editor } gives editor.value.
class WeeklySummaryEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit WeeklySummaryEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminWeeklySummaryEditorProvider);
    }
};

} // namespace tessaron

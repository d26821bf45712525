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

// A stock that broke a resistance: the breakout level, the day's range, the
// levels around it, its stage and five confirmation checks.
struct BreakoutStockKind {
    using Record = BreakoutStockModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using BreakoutStockEditor = ResearchEditorOf<BreakoutStockKind>;

inline const auto adminBreakoutStockEditorProvider = construct<BreakoutStockEditor>(
    "adminBreakoutStockEditorProvider", ProviderLifetime::AutoDispose, adminBreakoutStockProvider, clockProvider);

// QML: BreakoutStockEditorWatch { id: editor } gives editor.value.
class BreakoutStockEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit BreakoutStockEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminBreakoutStockEditorProvider);
    }
};

} // namespace tessaron

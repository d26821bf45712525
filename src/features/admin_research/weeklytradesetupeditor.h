/*
 * Binds the weekly trade setup to the shared research editor: the kind supplies static functions
 * as a template argument, the provider constructs the resulting editor, and the watch exposes it
 * to QML.
 */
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

// The weekly trade setup: four levels, the ratio, the trade type and the
// observations of one stock.
struct WeeklyTradeSetupKind {
    using Record = WeeklyTradeSetupModel;
    static QVariantMap texts();
    static QVariantList fields();
    // Must use the same keys as read() and fields(), since the map is all that links them.
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using WeeklyTradeSetupEditor = ResearchEditorOf<WeeklyTradeSetupKind>;

// Being inline, this is one object for all files that include the header, not a copy in each.
inline const auto adminWeeklyTradeSetupEditorProvider = construct<WeeklyTradeSetupEditor>(
    "adminWeeklyTradeSetupEditorProvider", ProviderLifetime::AutoDispose, adminWeeklyTradeSetupProvider, clockProvider);

// QML: WeeklyTradeSetupEditorWatch { id: editor } gives editor.value.
class WeeklyTradeSetupEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit WeeklyTradeSetupEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        // The property has the base type ResearchEditor, so QML does not depend on this kind.
        watch(adminWeeklyTradeSetupEditorProvider);
    }
};

} // namespace tessaron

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

// A monthly-investment pick: the suggested sum, the target price and time,
// and the reasons of one stock, one per line.
struct SipStockKind {
    using Record = SipStockModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using SipStockEditor = ResearchEditorOf<SipStockKind>;

inline const auto adminSipStockEditorProvider = construct<SipStockEditor>(
    "adminSipStockEditorProvider", ProviderLifetime::AutoDispose, adminSipStockProvider, clockProvider);

// QML: SipStockEditorWatch { id: editor } gives editor.value.
class SipStockEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit SipStockEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminSipStockEditorProvider);
    }
};

} // namespace tessaron

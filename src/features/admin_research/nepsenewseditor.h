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

// A curated market news item: title, content, its effect and impact, the
// sectors and stocks it concerns and an optional http(s) source.
struct NepseNewsKind {
    using Record = NepseNewsModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using NepseNewsEditor = ResearchEditorOf<NepseNewsKind>;

inline const auto adminNepseNewsEditorProvider = construct<NepseNewsEditor>(
    "adminNepseNewsEditorProvider", ProviderLifetime::AutoDispose, adminNepseNewsProvider, clockProvider);

// QML: NepseNewsEditorWatch { id: editor } gives editor.value.
class NepseNewsEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit NepseNewsEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminNepseNewsEditorProvider);
    }
};

} // namespace tessaron

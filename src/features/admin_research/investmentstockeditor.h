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

// A long-term pick: earnings per share, price/earnings, dividend yield and
// the reason of one stock.
struct InvestmentStockKind {
    using Record = InvestmentStockModel;
    static QVariantMap texts();
    static QVariantList fields();
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
};

using InvestmentStockEditor = ResearchEditorOf<InvestmentStockKind>;

inline const auto adminInvestmentStockEditorProvider = construct<InvestmentStockEditor>(
    "adminInvestmentStockEditorProvider", ProviderLifetime::AutoDispose, adminInvestmentStockProvider, clockProvider);

// QML: InvestmentStockEditorWatch { id: editor } gives editor.value.
class InvestmentStockEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit InvestmentStockEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminInvestmentStockEditorProvider);
    }
};

} // namespace tessaron

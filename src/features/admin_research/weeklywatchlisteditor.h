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

// The stocks of one week, each row with its price, reason, trigger and
// levels. The rows are edited on a working copy in their own sheet and
// reach the store only with the watchlist's save. The sheet has no summary:
// its save writes none, while the publish switch keeps the stored one.
struct WeeklyWatchlistKind {
    using Record = WeeklyWatchlistModel;
    static QVariantMap texts();
    static QVariantList fields() { return {}; }
    static void fill(QVariantMap &values, const Record &item, bool editing);
    static void read(Record &item, const QVariantMap &values, FormProblems &problems);
    static QString refusal(const QVariantMap &values);

    // The rows sheet. A row's values are its stored form.
    static QVariantList rowFields();
    static QVariantMap openRow(const QVariantMap &row);
    static QVariantMap readRow(const QVariantMap &values);
};

using WeeklyWatchlistEditor = ResearchEditorOf<WeeklyWatchlistKind>;

inline const auto adminWeeklyWatchlistEditorProvider = construct<WeeklyWatchlistEditor>(
    "adminWeeklyWatchlistEditorProvider", ProviderLifetime::AutoDispose, adminWeeklyWatchlistProvider, clockProvider);

// QML: WeeklyWatchlistEditorWatch { id: editor } gives editor.value.
class WeeklyWatchlistEditorWatch : public ProviderWatchOf<ResearchEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchEditor *value READ value NOTIFY valueChanged)
public:
    explicit WeeklyWatchlistEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(parent)
    {
        watch(adminWeeklyWatchlistEditorProvider);
    }
};

} // namespace tessaron

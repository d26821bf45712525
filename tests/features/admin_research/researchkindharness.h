/*
 * Puts an editor on top of a live admin list and an in-memory database, for tests to drive without
 * a network. Saves go through the editor, and the list is then waited for, so a test can look at
 * the stored document or at the list's items straight after. The clock is shared by the database
 * and the editor and moves when a test advances it.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/admin_research/researcheditor.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace tessaron::test {

// One kind's editor over its admin list and a database held in memory that
// holds one stored item, "kept".
template <typename Editor, typename Record> class ResearchKindHarness {
public:
    template <typename Provider>
    ResearchKindHarness(const Provider &provider, const QString &kind, const QVariantMap &kept)
        : items(QStringLiteral("premium_content/") + kind + QStringLiteral("/items/"))
    {
        // The database is a member, so the shared pointer gets a deleter that does nothing; a
        // normal one would delete it a second time.
        container.overrideWithValue<Firestore>(firestoreProvider, std::shared_ptr<Firestore>(&db, [](Firestore *) {}));
        // Stored before the subscription, so the first load already holds the item. The editor is
        // built last because it needs the loaded list.
        db.putDocument(items + QStringLiteral("kept"), kept);
        list = std::make_unique<ProviderSubscription<AdminResearchList<Record>>>(container.subscribe(provider));
        loaded();
        editor = std::make_unique<Editor>(*list->get(), clock);
    }

    void loaded()
    {
        test::waitOrFail([&] { return !list->get()->loading(); });
    }
    // Waits for the save and then for the list to finish loading, so addedId() and a following
    // open() do not work on a half-loaded list.
    QVariantMap save(const QString &id, QVariantMap values)
    {
        QVariantMap result = test::waitFor(editor->saveTask(id, std::move(values)));
        loaded();
        return result;
    }
    QVariantMap problems(const QString &id, const QVariantMap &values)
    {
        return save(id, values).value(QStringLiteral("problems")).toMap();
    }
    QVariantMap stored(const QString &id) const { return db.document(items + id).value_or(QVariantMap()); }
    // The one item that is not "kept".
    QString addedId() const
    {
        // Returns the first match, so a test should add one item at a time; with none added the id
        // is empty.
        for (const Record &item : list->get()->items())
            if (item.id != QLatin1String("kept"))
                return item.id;
        return {};
    }
    // A save of the sheet as it opened changes no stored field but updatedAt.
    void expectUntouchedSaveKeepsAll()
    {
        QVariantMap before = stored(QStringLiteral("kept"));
        // Without the hour, the new updatedAt could equal the old one and the check that it
        // changed would fail.
        clock.advance(std::chrono::hours(1));
        const QVariantMap result = save(QStringLiteral("kept"), editor->open(QStringLiteral("kept")));
        EXPECT_TRUE(result.value(QStringLiteral("ok")).toBool()) << qPrintable(result.value("message").toString());
        QVariantMap after = stored(QStringLiteral("kept"));
        EXPECT_NE(after.value(QStringLiteral("updatedAt")), before.value(QStringLiteral("updatedAt")));
        after.remove(QStringLiteral("updatedAt"));
        before.remove(QStringLiteral("updatedAt"));
        EXPECT_EQ(after, before);
    }

    static QVariant stamp(const QDateTime &time) { return QVariant::fromValue(Timestamp::fromDateTime(time)); }

    const QString items;
    FakeClock clock;
    // Members are built top to bottom and destroyed in reverse: the clock must exist before the
    // database, and the editor and list must go before the container and database beneath them.
    FakeFirestore db {clock};
    ProviderContainer container;
    std::unique_ptr<ProviderSubscription<AdminResearchList<Record>>> list;
    std::unique_ptr<Editor> editor;
};

} // namespace tessaron::test

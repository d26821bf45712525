#pragma once

// One research kind's editor over its admin list and a document database held
// in memory that holds one stored item, "kept", seeded before the list is made.

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "features/admin_research/researcheditor.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace tessaron::test {

inline QVariant timestampOf(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

inline const QDateTime SeededAt(QDate(2025, 1, 2), QTime(6, 0), Qt::UTC);

template <typename Editor, typename Record> class ResearchKindHarness {
public:
    template <typename Provider>
    ResearchKindHarness(const Provider &provider, const QString &kind, const QVariantMap &kept)
        : items(QStringLiteral("premium_content/") + kind + QStringLiteral("/items/")),
          seeded(seed(kept)),
          list(container.subscribe(provider)),
          editor(*list.get(), clock)
    {
        loaded();
    }

    void loaded()
    {
        test::waitOrFail([&] { return !list.get()->loading(); });
    }
    QVariantMap save(const QString &id, QVariantMap values)
    {
        QVariantMap result = test::waitFor(editor.saveTask(id, std::move(values)));
        loaded();
        return result;
    }
    QVariantMap problems(const QString &id, const QVariantMap &values)
    {
        return save(id, values).value(QStringLiteral("problems")).toMap();
    }
    void toggle(const QString &id)
    {
        test::waitFor(editor.toggleTask(id));
        loaded();
    }
    QVariantMap stored(const QString &id) const { return db.document(items + id).value_or(QVariantMap()); }
    QDateTime storedTime(const QString &id, const char *key) const
    {
        return stored(id).value(QLatin1String(key)).template value<Timestamp>().toDateTime();
    }
    // The one item that is not "kept".
    QString addedId() const
    {
        for (const Record &item : list.get()->items())
            if (item.id != QLatin1String("kept"))
                return item.id;
        return {};
    }
    int writes() const { return int(db.writes().size()); }
    // The stored "kept" after a save of the sheet as it opened: only the named
    // keys differ (an absent value is written as null, the same to a reader).
    void expectUntouchedEditChangesOnly(const QStringList &changed = {QStringLiteral("updatedAt")})
    {
        const auto present = [](QVariantMap map) {
            map.removeIf([](const auto &entry) { return entry.value().isNull(); });
            return map;
        };
        const QVariantMap before = present(stored(QStringLiteral("kept")));
        clock.advance(std::chrono::hours(2));
        const QVariantMap result = save(QStringLiteral("kept"), editor.open(QStringLiteral("kept")));
        ASSERT_TRUE(result.value("ok").toBool()) << qPrintable(result.value("message").toString());
        QVariantMap after = present(stored(QStringLiteral("kept")));
        QVariantMap expected = before;
        for (const QString &key : changed) {
            EXPECT_NE(after.value(key), before.value(key)) << qPrintable(key);
            after.remove(key);
            expected.remove(key);
        }
        EXPECT_EQ(after, expected);
    }

    const QString items;
    FakeClock clock;
    FakeFirestore db {clock};
    ProviderContainer container;

private:
    bool seed(const QVariantMap &kept)
    {
        container.overrideWithValue<Firestore>(firestoreProvider, std::shared_ptr<Firestore>(&db, [](Firestore *) {}));
        db.putDocument(items + QStringLiteral("kept"), kept);
        return true;
    }
    bool seeded;

public:
    ProviderSubscription<AdminResearchList<Record>> list;
    Editor editor;
};

// The same as a test fixture, for suites of one kind.
template <typename Editor, typename Record>
class EditorFixture : public ::testing::Test, public ResearchKindHarness<Editor, Record> {
protected:
    using ResearchKindHarness<Editor, Record>::ResearchKindHarness;
};

} // namespace tessaron::test

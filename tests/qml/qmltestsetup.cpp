#include "core/di/clockprovider.h"
#include "core/di/qmlproviders.h"
#include "core/routers/routerproviders.h"
#include "core/startup/featurepages.h"
#include "core/state/gadgetlist.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themeproviders.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/dashboard/dashboardproviders.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "qmltestoverrides.h"

using namespace tessaron;

// The page registry as QML tests see it: pages.url("XPage") is the address a
// route to that page opens.
class PageUrls : public QObject {
    Q_OBJECT
public:
    explicit PageUrls(ProviderContainer &container) : m_container(container) { }
    Q_INVOKABLE QUrl url(const QString &pageName) const
    {
        return m_container.read(pageRegistryProvider)->url(pageName);
    }

private:
    ProviderContainer &m_container;
};

struct TestQuote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)

public:
    QString symbol;
    double ltp = 0;

    bool operator==(const TestQuote &) const = default;
};

// A list of quotes handed to QML the way a notifier hands out its lists.
class GadgetListFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *quotes READ quotes CONSTANT)

public:
    GadgetListModel *quotes() { return &m_quotes; }

    // "A:1 B:2": symbols with their prices.
    Q_INVOKABLE void show(const QString &text)
    {
        QList<TestQuote> rows;
        for (const QString &token : text.split(u' ', Qt::SkipEmptyParts))
            rows.append({token.section(u':', 0, 0), token.section(u':', 1, 1).toDouble()});
        m_quotes.setRows(rows);
    }

private:
    GadgetList<TestQuote> m_quotes {&TestQuote::symbol};
};

// Every QML test gets the application's providers over local fakes, with a
// signed-in user so the redirect lets pages open.
class QmlTestSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<SqliteBoxStore>(m_boxes.path()));
        m_container.overrideWithValue<SecureStore>(secureStoreProvider, std::make_shared<InMemorySecureStore>());
        m_container.overrideProvider(
            signedInCheckProvider, [](Ref &) { return std::make_shared<SignedInCheck>([] { return true; }); });
        QmlProviderRegistry::setContainer(*engine, &m_container);
        registerDashboardPages(m_container);
        engine->rootContext()->setContextProperty(QStringLiteral("gadgetListFixture"), &m_gadgetListFixture);
        test::QmlTestOverride::applyAll(m_container);
        registerFeaturePages(*m_container.read(pageRegistryProvider));
        engine->rootContext()->setContextProperty(QStringLiteral("pages"), &m_pageUrls);
    }

private:
    QTemporaryDir m_boxes;
    ProviderContainer m_container;
    PageUrls m_pageUrls {m_container};
    GadgetListFixture m_gadgetListFixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tessaron_qml, QmlTestSetup)

#include "qmltestsetup.moc"

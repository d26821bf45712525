/*
 * Replaces the web view and the system chrome with recorders for the QML tests of the chart. Calls
 * made by the code under test are appended to string lists, which QML reads as properties that
 * notify on each change. No page is loaded, so a test has to call finish or fail itself to move
 * the chart on.
 */
#include "features/stock_detail/systemchrome.h"
#include "features/stock_detail/webchartview.h"
#include "qmltestoverrides.h"

#include <QQuickItem>

namespace {

using namespace tessaron;

// Records what the web chart asks of its page; the test ends loads itself.
// Owned by the factory, so a test still reads it after the view has gone.
class RecordingWebSurface : public WebSurface {
    Q_OBJECT
    Q_PROPERTY(QStringList loads MEMBER m_loads NOTIFY recorded)
    Q_PROPERTY(QStringList scripts MEMBER m_scripts NOTIFY recorded)
public:
    using WebSurface::WebSurface;
    void load(const QUrl &url) override
    {
        // Fully encoded, so tests must compare against the percent-encoded address.
        m_loads.append(url.toString(QUrl::FullyEncoded));
        // Appending to the member directly bypasses the property, so without this signal QML
        // bindings would keep the old list.
        Q_EMIT recorded();
    }
    void runScript(const QString &script) override
    {
        m_scripts.append(script);
        Q_EMIT recorded();
    }
    Q_INVOKABLE void finish() { Q_EMIT loadEnded(); }
    Q_INVOKABLE void fail(const QString &type, const QString &description) { Q_EMIT loadFailed(type, description); }

Q_SIGNALS:
    void recorded();

private:
    QStringList m_loads;
    QStringList m_scripts;
};

class RecordingWebSurfaces : public QObject, public WebSurfaceFactory {
public:
    // The parent is the factory, not the item passed in, and this is what keeps the record alive
    // after the view.
    WebSurface *create(QQuickItem *, const WebSurfaceOptions &) override { return new RecordingWebSurface(this); }
};

// The orientation and system UI requests, in order.
class RecordingSystemChrome : public SystemChrome {
    Q_OBJECT
    Q_PROPERTY(QStringList requests MEMBER m_requests NOTIFY recorded)
public:
    void setPreferredOrientations(const QStringList &orientations) override
    {
        // Both kinds of request share one list, told apart by their prefix, so a test can check
        // their order relative to each other.
        m_requests.append(QStringLiteral("orientations ") + orientations.join(QLatin1Char(',')));
        Q_EMIT recorded();
    }
    void setSystemUiMode(const QString &mode) override
    {
        m_requests.append(QStringLiteral("ui ") + mode);
        Q_EMIT recorded();
    }
    Q_INVOKABLE void clear()
    {
        m_requests.clear();
        Q_EMIT recorded();
    }

Q_SIGNALS:
    void recorded();

private:
    QStringList m_requests;
};

// Constructed at namespace scope, so the overrides are set up without a test having to name them.
const test::QmlTestOverride recordingWebChart([](ProviderContainer &container) {
    container.overrideWithValue<WebSurfaceFactory>(webSurfaceFactoryProvider, std::make_shared<RecordingWebSurfaces>());
    container.overrideWithValue<SystemChrome>(systemChromeProvider, std::make_shared<RecordingSystemChrome>());
});

} // namespace

#include "advancechart_qmltest.moc"

#include "kits/web/webpageview.h"
#include "kits/web/websurface.h"

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Records what the view asks of its page; the test plays the engine's part.
class RecordingSurface : public WebSurface {
public:
    using WebSurface::WebSurface;
    void load(const QUrl &url) override { loads.append(url.toString()); }
    void runScript(const QString &script) override { scripts.append(script); }
    void goBack() override { ++backs; }
    void reload() override { ++reloads; }

    QStringList loads;
    QStringList scripts;
    int backs = 0;
    int reloads = 0;
};

class RecordingSurfaces : public WebSurfaceFactory {
public:
    WebSurface *create(QQuickItem *host, const WebSurfaceOptions &options) override
    {
        agents.append(options.userAgentSuffix);
        last = new RecordingSurface(host);
        return last;
    }
    QStringList agents;
    RecordingSurface *last = nullptr;
};

struct Fixture {
    Fixture()
    {
        container.overrideWithValue<WebSurfaceFactory>(webSurfaceFactoryProvider, surfaces);
        ProviderWatchBase::setContainer(engine, &container);
    }
    std::unique_ptr<WebPageView> make(const QString &url, const QString &agent = {})
    {
        qmlRegisterType<WebPageView>("TestWeb", 1, 0, "WebPageView");
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import TestWeb\nWebPageView { url: %1; userAgentSuffix: %2 }")
                              .arg(quoted(url), quoted(agent))
                              .toUtf8(),
            QUrl());
        auto *view = qobject_cast<WebPageView *>(component.create());
        EXPECT_NE(view, nullptr) << component.errorString().toStdString();
        return std::unique_ptr<WebPageView>(view);
    }
    static QString quoted(const QString &text)
    {
        QString out = text;
        out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + out + QLatin1Char('"');
    }

    ProviderContainer container;
    std::shared_ptr<RecordingSurfaces> surfaces = std::make_shared<RecordingSurfaces>();
    QQmlEngine engine;
};

} // namespace

TEST(WebPageView, LoadsOnlyWebAddresses_AnythingElseIsRefusedBeforeTheEngine)
{
    const struct {
        const char *url;
        bool loads;
    } cases[] = {
        {"https://news.example.org/a?b=1", true},
        {"http://127.0.0.1:8080/news/article/7", true},
        {"  HTTPS://Example.org/x  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tessaron://news", false},
        {"data:text/html,<b>x</b>", false},
        {"https://", false},
        {"ftp://example.org/a", false},
        {"", false},
        {"   ", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        Fixture f;
        auto view = f.make(QString::fromUtf8(c.url));
        ASSERT_TRUE(view);
        QSignalSpy refused(view.get(), &WebPageView::refused);
        // Refusal is told at completion, before the spy: count the loads instead.
        EXPECT_EQ(f.surfaces->last != nullptr, c.loads);
        if (c.loads) {
            ASSERT_EQ(f.surfaces->last->loads.size(), 1);
            EXPECT_TRUE(view->loading());
        } else {
            EXPECT_FALSE(view->loading());
            view->setUrl(QStringLiteral("mailto:someone@example.org"));
            EXPECT_EQ(refused.size(), 1);
            EXPECT_EQ(f.surfaces->last, nullptr);
        }
    }
}

TEST(WebPageView, FollowsProgressHistoryAndTheMainPagesStatus)
{
    Fixture f;
    auto view = f.make(QStringLiteral("https://news.example.org/a"), QStringLiteral("TessaronReader"));
    ASSERT_TRUE(view && f.surfaces->last);
    RecordingSurface *surface = f.surfaces->last;
    EXPECT_EQ(f.surfaces->agents, QStringList {QStringLiteral("TessaronReader")});
    EXPECT_DOUBLE_EQ(view->progress(), 0);
    EXPECT_EQ(view->httpStatus(), 0);

    Q_EMIT surface->loadStarted();
    Q_EMIT surface->progressChanged(40);
    EXPECT_DOUBLE_EQ(view->progress(), 0.4);
    EXPECT_TRUE(view->loading());
    Q_EMIT surface->progressChanged(140); // bounded
    EXPECT_DOUBLE_EQ(view->progress(), 1.0);
    Q_EMIT surface->httpStatusChanged(404);
    Q_EMIT surface->loadFailed(QStringLiteral("HttpStatusCodeDomain"), QStringLiteral("Not Found"));
    EXPECT_FALSE(view->loading());
    EXPECT_EQ(view->httpStatus(), 404);

    // Back goes to the page only while it has somewhere to go.
    view->goBack();
    EXPECT_EQ(surface->backs, 0);
    Q_EMIT surface->canGoBackChanged(true);
    EXPECT_TRUE(view->canGoBack());
    view->goBack();
    EXPECT_EQ(surface->backs, 1);
    view->reload();
    EXPECT_EQ(surface->reloads, 1);

    // A new address loads on the same surface and forgets the old status.
    view->setUrl(QStringLiteral("https://news.example.org/b"));
    EXPECT_EQ(surface->loads,
        (QStringList {QStringLiteral("https://news.example.org/a"), QStringLiteral("https://news.example.org/b")}));
    EXPECT_EQ(view->httpStatus(), 0);
    EXPECT_TRUE(view->loading());
    Q_EMIT surface->loadEnded();
    EXPECT_FALSE(view->loading());
}

TEST(WebSurface, WithoutTheEngine_EveryLoadFails_AndNoBrowserStarts)
{
    ASSERT_FALSE(webview::engineStarted()) << "tests never start the web engine";
    QQuickItem host;
    WebSurfaceFactory factory;
    WebSurface *surface = factory.create(&host, {QStringLiteral("TessaronReader")});
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->item(), nullptr);
    QSignalSpy failed(surface, &WebSurface::loadFailed);
    surface->load(QUrl(QStringLiteral("http://127.0.0.1:1/chart/DEUBL?theme=dark")));
    ASSERT_TRUE(failed.wait(2000));
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral("unavailable"));
}

TEST(WebSurface, WithoutAPage_AScriptAnswersNothing_ToItsOwnToken)
{
    QQuickItem host;
    WebSurfaceFactory factory;
    WebSurface *surface = factory.create(&host, {});
    QSignalSpy answered(surface, &WebSurface::scriptAnswered);
    surface->evaluate(7, QStringLiteral("document.title"));
    surface->evaluate(8, QStringLiteral("1 + 1"));
    ASSERT_TRUE(answered.wait(2000));
    if (answered.size() < 2) {
        ASSERT_TRUE(answered.wait(2000));
    }
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered[0][0].toInt(), 7);
    EXPECT_FALSE(answered[0][1].value<QVariant>().isValid());
    EXPECT_EQ(answered[1][0].toInt(), 8);
}

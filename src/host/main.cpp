#include "core/platform/enginehost.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>
#include <map>

namespace {

class LocalMessenger final : public tessaron::BinaryMessenger {
public:
    void send(const QString &channel, const QByteArray &message, Reply reply) override
    {
        auto it = m_handlers.find(channel);
        if (it == m_handlers.end()) {
            if (reply)
                reply({});
            return;
        }
        it->second(message, reply ? reply : Reply([](const QByteArray &) {}));
    }
    void setMessageHandler(const QString &channel, Handler handler) override
    {
        if (handler)
            m_handlers[channel] = std::move(handler);
        else
            m_handlers.erase(channel);
    }

private:
    std::map<QString, Handler> m_handlers;
};

class Host final : public tessaron::EngineHost {
public:
    QQmlEngine &qmlEngine() override { return m_engine; }
    QQuickWindow &window() override { return m_window; }
    tessaron::BinaryMessenger &messenger() override { return m_messenger; }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    LocalMessenger m_messenger;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Host host;
    host.window().setTitle(QStringLiteral("Tessaron"));
    host.window().setGeometry(10, 10, 1280, 720);

    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so")));
    auto entry = reinterpret_cast<tessaron::AppEntryPoint>(module.resolve(tessaron::AppEntryPointName));
    if (!entry) {
        std::fprintf(stderr, "cannot load the application module: %s\n", qUtf8Printable(module.errorString()));
        return 1;
    }
    QByteArrayList args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    std::vector<const char *> argvOut;
    for (const auto &a : args)
        argvOut.push_back(a.constData());
    entry(&host, int(argvOut.size()), argvOut.data());
    host.window().show();
    return app.exec();
}

#pragma once

#include "core/di/providercontainer.h"
#include "desktop/shell/desktools.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class BoxStore;
class Router;

// The desktop navigation over the application's router: home at the bottom,
// at most one section above it, detail pages above the section. The sidebar,
// the palette, the bars, the tray and the notifications move through it. It
// also keeps the section the services page shows and whether the home screen
// is really mounted (past sign-in and the device check).
class DeskNav : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The matched path of every page, bottom first (queries left out).
    Q_PROPERTY(QStringList stackPaths READ stackPaths NOTIFY stackChanged)
    Q_PROPERTY(QString topPath READ topPath NOTIFY stackChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY stackChanged)
    // The destination the stack shows ("" for none).
    Q_PROPERTY(QString activeId READ activeId NOTIFY activeIdChanged)
    // The top bar's title: the page on top's (deskHeaderTitle).
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool homeMounted READ homeMounted NOTIFY homeMountedChanged)
    // Whether the stack allows the desktop chrome (the width is the shell's).
    Q_PROPERTY(bool showsChrome READ showsChrome NOTIFY showsChromeChanged)
    // The services page's section as a ServiceSection number, -1 for all.
    Q_PROPERTY(
        int servicesSection READ servicesSectionNumber WRITE setServicesSectionNumber NOTIFY servicesSectionChanged)

public:
    DeskNav(Router &router, BoxStore &store, QObject *parent = nullptr);
    ~DeskNav() override;

    // QML's DeskNav: the one of the engine's providers.
    static DeskNav *create(QQmlEngine *engine, QJSEngine *);

    QStringList stackPaths() const;
    QString topPath() const;
    bool canGoBack() const;
    QString activeId() const;
    QString title() const { return m_title; }
    bool homeMounted() const { return m_homeMounted; }
    void setHomeMounted(bool mounted);
    bool showsChrome() const;
    std::optional<ServiceSection> servicesSection() const { return m_section; }
    void setServicesSection(std::optional<ServiceSection> section);
    int servicesSectionNumber() const { return m_section ? int(*m_section) : -1; }
    void setServicesSectionNumber(int section);

    // Opens a destination by id; a services destination first sets the
    // section. An unknown id does nothing.
    Q_INVOKABLE void open(const QString &id);
    // Opens a section above home: pops back to home first; the section
    // already open alone above home is left as it is (its query unchanged).
    Q_INVOKABLE void openSection(const QString &location);
    // Pushes a detail page above whatever is open.
    Q_INVOKABLE void push(const QString &location);
    // The stock detail page of the symbol, above whatever is open.
    Q_INVOKABLE void pushStock(const QString &symbol);
    Q_INVOKABLE void back();
    // Pops every page above the first.
    Q_INVOKABLE void popToHome();

Q_SIGNALS:
    void stackChanged();
    void activeIdChanged();
    void titleChanged();
    void homeMountedChanged();
    void showsChromeChanged();
    void servicesSectionChanged();

private:
    void stackMoved();
    void refreshDerived();

    QPointer<Router> m_router;
    BoxStore &m_store;
    std::optional<ServiceSection> m_section;
    bool m_homeMounted = false;
    QString m_activeId;
    QString m_title;
    bool m_showsChrome = false;
};

// The application's desktop navigation; its home-mounted flag follows the
// dashboard's home frame.
std::shared_ptr<DeskNav> makeDeskNav(Ref &ref);
inline const Provider<DeskNav> deskNavProvider {"deskNavProvider", makeDeskNav, ProviderLifetime::KeepAlive};

} // namespace tessaron

#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class UrlLauncher;

// A news item's source, opened in the system's browser. A failure shows
// the user nothing; it is logged.
class ResearchLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ResearchLinksWatch")
public:
    explicit ResearchLinks(UrlLauncher &launcher, QObject *parent = nullptr);

    Q_INVOKABLE bool openSource(const QString &address);

private:
    UrlLauncher &m_launcher;
};

extern const Provider<ResearchLinks> researchLinksProvider;

class ResearchLinksWatch : public ProviderWatchOf<ResearchLinks> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchLinks *value READ value NOTIFY valueChanged)
public:
    explicit ResearchLinksWatch(QObject *parent = nullptr);
};

} // namespace tessaron

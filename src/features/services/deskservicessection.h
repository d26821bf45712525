#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The section the desktop all-tools page shows, as a ServiceSection number
// (-1 for all tools). The sidebar's Tools destinations set it before opening
// the page and the page sets it when a category is picked, so it outlives
// the page.
class DeskServicesSectionNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskServicesSectionWatch")
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY sectionChanged)
public:
    using QObject::QObject;

    int section() const { return m_section; }
    void setSection(int section)
    {
        if (m_section == section)
            return;
        m_section = section;
        Q_EMIT sectionChanged();
    }

Q_SIGNALS:
    void sectionChanged();

private:
    int m_section = -1;
};

inline const auto deskServicesSectionProvider
    = construct<DeskServicesSectionNotifier>("deskServicesSectionProvider", ProviderLifetime::KeepAlive);

// QML: DeskServicesSectionWatch { id: section } gives section.value.
class DeskServicesSectionWatch : public ProviderWatchOf<DeskServicesSectionNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskServicesSectionNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DeskServicesSectionWatch(QObject *parent = nullptr) : ProviderWatchOf(deskServicesSectionProvider, parent)
    {
    }
};

} // namespace tessaron

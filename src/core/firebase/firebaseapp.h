#pragma once

#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"

#include <QString>

namespace tessaron {

// One initialised cloud application: its name, project settings and the
// service addresses its clients use.
class FirebaseApp {
public:
    static constexpr auto DefaultName = "[DEFAULT]";

    FirebaseApp(QString name, FirebaseOptions options, FirebaseEndpoints endpoints)
        : m_name(std::move(name)), m_options(std::move(options)), m_endpoints(std::move(endpoints))
    {
    }

    const QString &name() const { return m_name; }
    const FirebaseOptions &options() const { return m_options; }
    const FirebaseEndpoints &endpoints() const { return m_endpoints; }

private:
    QString m_name;
    FirebaseOptions m_options;
    FirebaseEndpoints m_endpoints;
};

} // namespace tessaron

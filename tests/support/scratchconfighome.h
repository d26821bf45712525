#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace tessaron::test {

// The user's settings home (XDG_CONFIG_HOME) in a temporary folder for the
// life of the test program, so that settings a test writes reach neither the
// developer's own file nor the next run. Made before the application object.
class ScratchConfigHome {
public:
    ScratchConfigHome()
    {
        if (m_dir.isValid())
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace tessaron::test

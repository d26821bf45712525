#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace tessaron {

class ProviderContainer;

// Fakes that a feature's QML tests need, declared beside those tests: a
// *_qmltest.cpp in tests/features/<name>/ holds
//   const test::QmlTestOverride fakes([](ProviderContainer &c) { c.overrideWithValue(...); });
// and the QML test setup applies every one to its container before a test runs.
namespace test {

class QmlTestOverride {
public:
    using Apply = void (*)(ProviderContainer &);

    explicit QmlTestOverride(Apply apply) { all().push_back({{}, apply}); }
    // Fakes for the tests of one folder only ("features/auth"): every folder's
    // tests share the binary, and two folders may fake one provider differently.
    // They are applied after the shared ones.
    QmlTestOverride(const char *folder, Apply apply) { all().push_back({{folder}, apply}); }
    // A feature's fakes that the desktop shell's tests, which open its pages,
    // use too: {"features/ipo", "desktop/shell"}.
    QmlTestOverride(std::initializer_list<const char *> folders, Apply apply) { all().push_back({folders, apply}); }

    static void applyAll(ProviderContainer &container)
    {
        const QString input = inputFolder();
        for (const Entry &entry : all()) {
            if (entry.folders.empty())
                entry.apply(container);
        }
        for (const Entry &entry : all()) {
            for (const char *folder : entry.folders) {
                if (input.endsWith(QLatin1Char('/') + QLatin1String(folder))) {
                    entry.apply(container);
                    break;
                }
            }
        }
    }

private:
    struct Entry {
        std::vector<const char *> folders;
        Apply apply;
    };

    // The folder whose tests run ("-input DIR", or the folder of "-input FILE").
    static QString inputFolder()
    {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype at = arguments.indexOf(QStringLiteral("-input"));
        if (at < 0 || at + 1 >= arguments.size())
            return {};
        const QString input = QDir::cleanPath(arguments.at(at + 1));
        return input.endsWith(QLatin1String(".qml")) ? QFileInfo(input).path() : input;
    }

    static std::vector<Entry> &all()
    {
        static std::vector<Entry> overrides;
        return overrides;
    }
};

} // namespace test
} // namespace tessaron

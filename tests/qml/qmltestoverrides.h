#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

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

    explicit QmlTestOverride(Apply apply) { all().push_back({nullptr, apply}); }
    // Fakes for the tests of one folder only ("features/auth"): every folder's
    // tests share the binary, and two folders may fake one provider differently.
    // They are applied after the shared ones.
    QmlTestOverride(const char *folder, Apply apply) { all().push_back({folder, apply}); }

    static void applyAll(ProviderContainer &container)
    {
        const QString input = inputFolder();
        for (const Entry &entry : all()) {
            if (!entry.folder)
                entry.apply(container);
        }
        for (const Entry &entry : all()) {
            if (entry.folder && input.endsWith(QLatin1Char('/') + QLatin1String(entry.folder)))
                entry.apply(container);
        }
    }

private:
    struct Entry {
        const char *folder;
        Apply apply;
    };

    // The folder whose tests run ("-input DIR").
    static QString inputFolder()
    {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype at = arguments.indexOf(QStringLiteral("-input"));
        return at >= 0 && at + 1 < arguments.size() ? QDir::cleanPath(arguments.at(at + 1)) : QString();
    }

    static std::vector<Entry> &all()
    {
        static std::vector<Entry> overrides;
        return overrides;
    }
};

} // namespace test
} // namespace tessaron

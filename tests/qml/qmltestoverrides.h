#pragma once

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

    explicit QmlTestOverride(Apply apply) { all().push_back(apply); }

    static void applyAll(ProviderContainer &container)
    {
        for (Apply apply : all())
            apply(container);
    }

private:
    static std::vector<Apply> &all()
    {
        static std::vector<Apply> overrides;
        return overrides;
    }
};

} // namespace test
} // namespace tessaron

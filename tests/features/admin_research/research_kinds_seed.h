#pragma once

namespace tessaron {
class FakeFirestore;
namespace test {
// Stores a published and a draft item of each level and alert kind, and
// gives QML tests the ResearchKinds singleton to read them back.
void seedResearchKinds(FakeFirestore &db);
} // namespace test
} // namespace tessaron

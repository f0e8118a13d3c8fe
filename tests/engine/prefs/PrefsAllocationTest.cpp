// Several behaviours read keys every frame, and frames allocate nothing.
#include <string>

#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky::test {
namespace {

using PrefsAllocationTest = PrefsFixture;

TEST_F(PrefsAllocationTest, PerFrameReadsAndOverwritesAllocateNothing) {
    for (int i = 0; i < 48; ++i) Prefs::setInt("filler_key_with_a_long_name_" + std::to_string(i), i);
    Prefs::setInt("p_Cash", 50000);
    Prefs::setString("lastTime", "12/23/2024 10:15:00 PM");
    ASSERT_EQ(Prefs::size(), 50u);
    // Keys longer than the small-string buffer would allocate if a lookup built a std::string.
    const std::string_view longAbsent = "a_key_that_is_far_too_long_for_any_small_string_buffer";

    // Reading a text as a number is reported once, and that report may allocate; later frames may not.
    long sum = Prefs::getInt("lastTime");
    ASSERT_EQ(Log::errorCount(), 1u);

    const auto before = allocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        sum += Prefs::getInt("p_Cash") + Prefs::getInt("filler_key_with_a_long_name_47");
        sum += Prefs::getInt(longAbsent) + Prefs::getInt("lastTime");
        sum += Prefs::hasKey(longAbsent) + Prefs::hasKey("p_Cash");
        sum += static_cast<long>(Prefs::kindOf("filler_key_with_a_long_name_3"));
        sum += static_cast<long>(Prefs::getStringRef("lastTime").size() +
                                 Prefs::getStringRef(longAbsent).size());
        Prefs::setInt("filler_key_with_a_long_name_0", frame);  // the main menu's per-frame writes
        Prefs::setString("lastTime", frame % 2 ? "12/23/2024 10:16:00 PM" : "12/23/2024 10:15:00 PM");
    }
    EXPECT_EQ(allocationCount() - before, 0u);
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_EQ(sum, 100L * (50000 + 47 + 1 + 1 + 22));
}

}  // namespace
}  // namespace sky::test

// A process killed at any moment while saving must leave a file holding one complete snapshot.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "tests/engine/prefs/PrefsFixture.h"

namespace sky::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using PrefsCrashTest = PrefsFixture;

std::string tailFor(int count) {
    return std::string(static_cast<std::size_t>(count % 4096), char('a' + count % 26));
}

// Save number N holds "k0" … "kN" (= their index), "count" = N and a text whose size depends on N,
// so any mix of two saves, or a cut-off one, is caught. Resumes from what the file holds.
[[noreturn]] void saveForever(const std::filesystem::path& file) {
    Log::setPrinting(false);
    if (!Prefs::open(file)) ::_exit(3);
    int next = Prefs::hasKey("count") ? Prefs::getInt("count") + 1 : 0;
    const auto giveUp = Clock::now() + 20s;  // in case the parent dies before killing us
    while (Clock::now() < giveUp) {
        Prefs::setInt("k" + std::to_string(next), next);
        Prefs::setString("tail", tailFor(next));
        Prefs::setInt("count", next);
        if (!Prefs::save()) ::_exit(4);
        ++next;
    }
    ::_exit(0);
}

::testing::AssertionResult isCompleteSnapshot(const std::string& text, int& count) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return ::testing::AssertionFailure() << "does not parse: " << text.size() << " bytes";
    if (!json.is_object() || !json.contains("count") || !json["count"].is_number_integer())
        return ::testing::AssertionFailure() << "no count";
    count = json["count"].get<int>();
    if (json.size() != static_cast<std::size_t>(count) + 3)
        return ::testing::AssertionFailure() << json.size() << " keys for count " << count;
    if (json.value("tail", std::string()) != tailFor(count))
        return ::testing::AssertionFailure() << "tail does not belong to count " << count;
    for (int i = 0; i <= count; ++i) {
        const auto key = "k" + std::to_string(i);
        if (!json.contains(key) || json[key] != i) return ::testing::AssertionFailure() << key << " is wrong";
    }
    return ::testing::AssertionSuccess();
}

bool hasTemporaryBeside(const std::filesystem::path& file) {
    for (const auto& name : namesIn(file.parent_path()))
        if (name.rfind(file.filename().string() + ".tmp-", 0) == 0) return true;
    return false;
}

TEST_F(PrefsCrashTest, KillingASavingProcessAlwaysLeavesACompleteSnapshot) {
    const auto file = path();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> lifeMicroseconds(500, 15000);
    // Two seconds suffice on a quiet machine. On a busy one the lives stretch while saves stop landing,
    // and the test goes on until it has seen saves complete and a kill inside a write.
    const auto start = Clock::now();
    const auto enough = start + 2s;
    const auto giveUp = start + 20s;
    int rounds = 0;
    int killedMidWrite = 0;
    int lastCount = -1;
    double stretch = 1;
    const auto goOn = [&] {
        const auto now = Clock::now();
        const bool seenEnough = lastCount > 0 && killedMidWrite > 0;
        return (rounds < 400 && now < enough) || (!seenEnough && now < giveUp);
    };
    while (goOn()) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(file);
        // Until a first save has landed, lives are long enough for one even on a slow, busy disk.
        const auto life = (lastCount < 0 ? 50000 : lifeMicroseconds(random)) * stretch;
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(life));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process stopped by itself, exit code " << WEXITSTATUS(status);
        ++rounds;
        killedMidWrite += hasTemporaryBeside(file);

        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastCount, -1) << "the file disappeared after round " << rounds;
            stretch = std::min(stretch * 2, 64.0);
            continue;
        }
        int count = -1;
        ASSERT_TRUE(isCompleteSnapshot(readFile(file), count)) << "after round " << rounds;
        ASSERT_GE(count, lastCount) << "an older snapshot came back";
        stretch = count > lastCount ? std::max(stretch / 2, 1.0) : std::min(stretch * 2, 64.0);
        lastCount = count;
    }
    RecordProperty("rounds", rounds);
    RecordProperty("killed_mid_write", killedMidWrite);
    RecordProperty("saves", lastCount + 1);
    EXPECT_GT(lastCount, 0) << "no save ever completed, so nothing was tested";
    EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write in " << rounds << " rounds";

    // The next run reads the survivor as it is and sweeps away the dead runs' temporary files.
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("count"), lastCount);
    EXPECT_EQ(Log::errorCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(path("prefs.json.corrupt")));
    EXPECT_FALSE(hasTemporaryBeside(file));
}

}  // namespace
}  // namespace sky::test

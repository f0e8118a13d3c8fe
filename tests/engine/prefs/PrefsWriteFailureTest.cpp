// When the file cannot be written the game keeps its values in memory and the old file intact.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/engine/prefs/PrefsFixture.h"

namespace sky::test {
namespace {

using PrefsWriteFailureTest = PrefsFixture;

// Running as root makes permission bits useless for this, so the failures come from what is on disk.
TEST_F(PrefsWriteFailureTest, AFailedSaveLogsOnceKeepsTheValuesAndSucceedsLater) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        void (*breakIt)(const std::filesystem::path& file);
        void (*repair)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"a folder now stands where the file goes", path("one/prefs.json"),
         [](const auto& file) { std::filesystem::create_directory(file); },
         [](const auto& file) { std::filesystem::remove(file); }},
        {"the folder was replaced by a file", path("two/prefs.json"),
         [](const auto& file) {
             std::filesystem::remove_all(file.parent_path());
             writeFile(file.parent_path(), "not a folder");
         },
         [](const auto& file) {
             std::filesystem::remove(file.parent_path());
             std::filesystem::create_directory(file.parent_path());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Prefs::open(c.file)) << Prefs::lastError();
        Prefs::setInt("p_Cash", 700);
        c.breakIt(c.file);
        Log::clear();

        EXPECT_FALSE(Prefs::save());
        EXPECT_EQ(Log::errorCount(), 1u);
        EXPECT_TRUE(Log::containsError("PREFS: could not save " + c.file.string()));
        EXPECT_TRUE(Log::containsError("values kept in memory"));
        EXPECT_EQ(Prefs::getInt("p_Cash"), 700);
        EXPECT_TRUE(Prefs::isDirty());  // so the next scene change tries again

        c.repair(c.file);
        EXPECT_TRUE(Prefs::saveIfChanged());
        EXPECT_EQ(namesIn(c.file.parent_path()), (std::vector<std::string>{"prefs.json"}));
        EXPECT_EQ(nlohmann::json::parse(readFile(c.file)), nlohmann::json({{"p_Cash", 700}}));
    }
}

// A full disk, made real by a file-size limit in a child process: the write fails part way, and the
// previous file must come through untouched with no temporary file left beside it.
TEST_F(PrefsWriteFailureTest, AFullDiskLeavesThePreviousFileWhole) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("p_Cash", 1);
    ASSERT_TRUE(Prefs::save());
    const auto before = readFile(path());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Prefs::setString("lastTime", std::string(100000, 'x'));
        const bool saved = Prefs::save();
        const bool reported = Log::containsError("could not save") && Log::containsError("File too large");
        const bool kept = Prefs::getStringRef("lastTime").size() == 100000 && Prefs::isDirty();
        ::_exit(saved ? 1 : !reported ? 2 : !kept ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: save claimed success, 2: no error line, 3: values lost";
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"prefs.json"}));
}

}  // namespace
}  // namespace sky::test

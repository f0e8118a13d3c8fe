// The one content folder: which paths read from files stay inside it, and where a run finds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/ContentRoot.h"
#include "engine/core/Runtime.h"

namespace sky::test {
namespace {

using namespace std::string_view_literals;

struct PathCase {
    // A view rather than a C string, so the case with a zero byte in the middle keeps its full
    // length and is not cut to "sounds/a".
    std::string_view path;
    bool safe;
};

TEST(ContentRoot, OnlyRelativePathsWithoutParentStepsStayInside) {
    const PathCase cases[] = {
        {"sounds/click.wav", true},   {"scenes/../prefabs/hud.json", false},
        {"../outside.json", false},   {"sounds/../../etc/passwd", false},
        {"/etc/passwd", false},       {"", false},
        {"sounds/a\0b.wav"sv, false}, {"..hidden/clip.wav", true},
        {"./sounds/click.wav", true},
    };
    ContentRoot::set("/data/skyroute");
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        EXPECT_EQ(ContentRoot::isSafeRelative(c.path), c.safe);
        // A refused path comes back empty, not as the root itself. An accepted one is joined as it
        // stands: "./sounds/click.wav" keeps its "." step, since path equality compares step by
        // step.
        const std::filesystem::path resolved = ContentRoot::resolve(c.path);
        if (c.safe)
            EXPECT_EQ(resolved, std::filesystem::path("/data/skyroute") / std::filesystem::path(c.path));
        else
            EXPECT_TRUE(resolved.empty());
    }
    // The folder is shared by the whole test program, so the override is undone here and not left
    // for later tests.
    Runtime::startApplication();
    EXPECT_EQ(ContentRoot::get(), ContentRoot::sourceTree()) << "a fresh start goes back to the source tree";
}

TEST(ContentRoot, AnExplicitFolderThenTheInstalledContentThenTheSourceTree) {
    const std::filesystem::path prefix =
        std::filesystem::temp_directory_path() / ("skyroute-root-" + std::to_string(getpid()));
    // The first locate below needs share/skyroute to be absent, so leftovers of a run that died
    // under the same process id go first.
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix / "bin");
    // Only the path is used; no file is made there.
    const std::filesystem::path exe = prefix / "bin" / "skyroute";
    EXPECT_EQ(ContentRoot::besideExecutable(exe), prefix / "share" / "skyroute");

    EXPECT_EQ(ContentRoot::locate(exe, {}), ContentRoot::sourceTree()) << "nothing installed yet";
    std::filesystem::create_directories(prefix / "share" / "skyroute");
    EXPECT_EQ(ContentRoot::locate(exe, {}), prefix / "share" / "skyroute");
    // The explicit folder wins even though the installed one exists by now.
    EXPECT_EQ(ContentRoot::locate(exe, "/elsewhere/content"), "/elsewhere/content");
    EXPECT_EQ(ContentRoot::locate({}, {}), ContentRoot::sourceTree()) << "no executable path known";
    std::filesystem::remove_all(prefix);
}

}  // namespace
}  // namespace sky::test

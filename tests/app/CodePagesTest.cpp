// The program's code and constants are mapped at start, not page by page as they are first used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CodePages.h"

namespace sky {
namespace {

struct Residency {
    long sizeKb = 0;
    long residentKb = 0;
    int mappings = 0;
};

// The read-only mappings (code, constants) of this program's own file, from the kernel's account.
Residency programResidency() {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::ifstream smaps("/proc/self/smaps");
    Residency r;
    bool counting = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first, perms, offset, device, inode, path;
        fields >> first;
        if (first.find('-') != std::string::npos && first.back() != ':') {
            fields >> perms >> offset >> device >> inode >> path;
            counting = path == self && perms.size() == 4 && perms[0] == 'r' && perms[1] != 'w';
            if (counting) ++r.mappings;
        } else if (counting && (first == "Size:" || first == "Rss:")) {
            long kb = 0;
            fields >> kb;
            (first == "Size:" ? r.sizeKb : r.residentKb) += kb;
        }
    }
    return r;
}

TEST(CodePagesTest, EveryPageOfTheProgramsCodeIsMappedAfterwards) {
    if (!mapProgramCode()) GTEST_SKIP() << "the system cannot map a program's pages ahead of use";
    const Residency after = programResidency();
    ASSERT_GT(after.mappings, 0) << "no read-only mapping of the program found";
    EXPECT_EQ(after.residentKb, after.sizeKb);
}

}  // namespace
}  // namespace sky

#include "app/ObjectLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/app/AppTest.h"

namespace sky {
namespace {

struct LookupCase {
    const char* path;
    const char* foundPath;  // full path of the object found, or null
    const char* errorPart;  // part of the message when nothing is found
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << "path " << c.path;
}

class ObjectLookupTest : public AppTest, public ::testing::WithParamInterface<LookupCase> {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        load("Start");
    }
};

TEST_P(ObjectLookupTest, FindsExactlyOneOrSaysWhy) {
    const LookupCase& c = GetParam();
    const ObjectLookup found = findObject(c.path);
    if (c.foundPath) {
        ASSERT_NE(found.object, nullptr) << c.path << ": " << found.error;
        EXPECT_EQ(found.object->path(), c.foundPath);
        EXPECT_TRUE(found.error.empty());
    } else {
        EXPECT_EQ(found.object, nullptr) << c.path << " found " << found.object->path();
        EXPECT_NE(found.error.find(c.errorPart), std::string::npos) << found.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ObjectLookupTest,
    ::testing::Values(
        LookupCase{"World/Tower/Light", "World/Tower/Light", nullptr},  // full path
        LookupCase{"World", "World", nullptr},                          // a root by name
        LookupCase{"Light", "World/Tower/Light", nullptr},              // bare name, deep in the tree
        LookupCase{"Inside", "Hidden/Inside", nullptr},                 // inactive objects count
        LookupCase{"Hidden/Inside", "Hidden/Inside", nullptr},
        LookupCase{"World/Marker", "World/Marker", nullptr},              // a full path settles a shared name
        LookupCase{"Marker", nullptr, "names 2 objects"},                 // bare and shared
        LookupCase{"Pair", nullptr, "names 2 objects"},                   // two roots of one name
        LookupCase{"Pair/Leaf", nullptr, "names 2 objects"},              // same path under both
        LookupCase{"Tower/Light", nullptr, "no object \"Tower/Light\""},  // paths start at a root
        LookupCase{"World/Tower/Lamp", nullptr, "no object"},
        LookupCase{"Nobody", nullptr, "no object \"Nobody\""}, LookupCase{"", nullptr, "not an object path"},
        LookupCase{"World/", nullptr, "not an object path"},
        LookupCase{"/World", nullptr, "not an object path"}));

TEST_F(ObjectLookupTest, AmbiguityNamesTheCandidates) {
    const ObjectLookup found = findObject("Marker");
    EXPECT_NE(found.error.find("World/Marker"), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("Sky/Marker"), std::string::npos) << found.error;
}

TEST_F(ObjectLookupTest, DestroyedObjectsNoLongerShareTheirName) {
    Runtime::destroy(findObject("Sky/Marker").object);
    Runtime::frame(1 / 60.f);
    ASSERT_NE(findObject("Marker").object, nullptr) << findObject("Marker").error;
    EXPECT_EQ(findObject("Marker").object->path(), "World/Marker");
}

}  // namespace
}  // namespace sky

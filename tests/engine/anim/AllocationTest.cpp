/*
 * Checks that steady playback makes no heap allocations. An Animation with tracks of several kinds
 * and an Animator on a second object play together through a warm-up, and then the allocation
 * count is compared across 300 more frames. Clips and states are started again inside the measured
 * stretch, so restarting has to be free as well.
 */
#include "tests/engine/anim/AnimFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky::test {
namespace {

TEST_F(AnimTest, SteadyPlaybackAllocatesNothing) {
    AnimationProperties::registerSetter(
        "testSink", [](GameObject&, const float*, int) {}, 2);
    Animation* a = animation({clip(R"({"name": "Busy", "length": 1, "wrap": "PingPong", "tracks": [
        {"path": "Arm", "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 2, 3]]]},
        {"path": "Arm", "property": "localRotation",
         "keys": [[0, [0, 0, 0]], [0.5, [30, 60, 0]], [1, [0, 90, 0]]]},
        {"path": "Arm", "property": "localScale", "keys": [[0, [1, 1, 1]], [1, [2, 2, 2]]]},
        {"path": "Arm", "property": "active", "keys": [[0, true], [0.4, false], [0.6, true]]},
        {"property": "testSink", "keys": [[0, [0, 0]], [1, [1, 1]]]}]})")});
    GameObject* model = GameObject::create("Model");
    auto* animator = model->addComponent<Animator>();
    AnimatorLayer layer;
    DecodeContext ctx;
    ASSERT_EQ(
        decodeValue(Json::parse(R"({"name": "Base", "states": [{"name": "flaps", "clip": {"name": "flaps",
        "length": 1, "wrap": "Loop", "tracks": [
            {"property": "localEuler", "keys": [[0, [0, 0, 0]], [1, [40, 0, 0]]]}]}}]})"),
                    layer, ctx),
        "");
    animator->setLayers({layer});
    a->play("Busy");
    run(0.5f);  // first poses find their targets

    const std::size_t before = allocationCount();
    // 300 frames of 1/64 s are about 4.7 s, enough for both one-second clips to wrap several
    // times. The state restarts on frames 0, 60, 120, 180 and 240, the clip's play call comes on
    // 0, 90, 180 and 270.
    for (int i = 0; i < 300; ++i) {
        Runtime::frame(kDt);
        if (i % 60 == 0) animator->play("flaps", 0, 0.5f);
        if (i % 90 == 0) a->play("Busy");
    }
    EXPECT_EQ(allocationCount() - before, 0u);
    EXPECT_TRUE(a->isPlaying("Busy"));
}

}  // namespace
}  // namespace sky::test

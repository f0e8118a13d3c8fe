/*
 * Checks that frames with constantly changing sound settings make no heap allocation. Eight
 * sources with mixed loop and spatial flags start on the null device and run two frames first. The
 * allocation total is then compared across 200 more frames.
 */
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky::test {
namespace {

using AllocationTest = AudioTest;

TEST_F(AllocationTest, FramesOfChangingSoundAllocateNothing) {
    Audio::useDevice(std::make_unique<NullAudioDevice>());
    AudioClipRef engine = clip("engine", 0.5);
    GameObject* camera = GameObject::create("Main Camera");
    camera->addComponent<AudioListener>();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 8; ++i) {
        AudioSource* s = speaker(engine);
        s->loop = i % 2 == 0;
        s->spatial = i % 3 == 0;
        s->play();
        sources.push_back(s);
    }
    // Setup allocations must be over before the count is taken, since the total is never reset.
    frames(2);

    const long before = long(sky::test::allocationCount());
    for (int f = 0; f < 200; ++f) {
        for (AudioSource* s : sources) {
            s->pitch = lerp(s->pitch, 1.5f, kDt);
            s->volume = 0.5f + 0.5f * float(f % 2);
            s->transform().setPosition(Vec3(float(f), 0, 0));
            // The clips last 0.5 s and the loop spans 200 / 64 = 3.125 s, so sources that do not
            // loop end and restart inside the measured part.
            if (!s->isPlaying()) s->play();
        }
        camera->transform().setPosition(Vec3(0, float(f), 0));
        AudioListener::setVolume(f % 2 ? 1.0f : 0.5f);
        frame();
    }
    EXPECT_EQ(long(sky::test::allocationCount()) - before, 0);
}

}  // namespace
}  // namespace sky::test

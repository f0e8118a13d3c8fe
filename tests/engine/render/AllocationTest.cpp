/*
 * Runs a scene of fogged hills, sprites, labels, particles, a gauge and a following camera until
 * its buffers have grown, then requires that further frames make no heap allocation. Each step
 * moves the plane, runs one runtime frame, collects the render scene and reads back its values.
 * The counter covers the whole program, so it is first read after the warm-up, and the checks on
 * the results come after the measured frames.
 */
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/CountingAllocator.h"

namespace sky {
namespace {

// Pushes a full set of fog values through its renderer's override block every frame, the way the
// scenery's fog controllers do.
class FogProbe : public Behaviour {
  public:
    MeshRenderer* renderer = nullptr;
    MaterialPropertyBlock mpb;
    void update() override {
        renderer->getPropertyBlock(mpb);
        const float t = float(Time::time());
        mpb.setColor("_Color", {1, 0, 0, 1});
        mpb.setFloat("_FogRelativeWorldOrLocal", 1);
        mpb.setColor("_FogColor", {t, 1, 1, 1});
        mpb.setFloat("_FogMin", -5);
        mpb.setFloat("_FogMax", t);
        mpb.setFloat("_FogFalloff", 5);
        mpb.setFloat("_FogEmissionPower", 1);
        mpb.setFloat("_FogEmissionFalloff", 0.01f);
        mpb.setColor("_EmissionColor", {0, 0, 0, 1});
        mpb.setFloat("_EmissionPower", 0);
        mpb.setFloat("_STANDARD_FOG", 0);
        mpb.setFloat("_OVERRIDE_FOG_COLOR", 0);
        mpb.setFloat("_ANIMATION", 1);
        mpb.setFloat("_FogWaveSpeedX", 0.1f);
        mpb.setFloat("_FogWaveSpeedZ", 0.1f);
        mpb.setFloat("_FogWaveAmplitudeX", 1);
        mpb.setFloat("_FogWaveAmplitudeZ", 1);
        mpb.setFloat("_FogWaveFreqX", 2);
        mpb.setFloat("_FogWaveFreqZ", 2);
        renderer->setPropertyBlock(mpb);
        // On every 50th frame the emptied block is given back at once, so that frame ends without
        // overrides and the next one fills the block from nothing. The 300 measured frames hold
        // six such turns.
        if (Time::frameCount() % 50 == 0) {
            mpb.clear();
            renderer->setPropertyBlock(mpb);
        }
        if (Material* own = renderer->material()) own->setTextureOffset("_MainTex", {0, t});
    }
};

class Dial : public Behaviour {
  public:
    void onGui(Gui& gui) override {
        Gui::ScopedMatrix keep(gui);
        gui.drawTexture({10, 10, 100, 100}, "textures/dial_face.png");
        // The pivot is the dial's centre, 10 + 100 / 2 = 60 both ways. The turn also applies to
        // the label; `keep` undoes it at the end of the call.
        gui.rotateAroundPivot(float(Time::frameCount()), {60, 60});
        gui.drawTexture({60, 58, 40, 4}, "textures/needle_long_name.png");
        gui.label({0, 0, 50, 20}, "speed read-out that is long");
    }
};

using RenderAllocationTest = RenderTest;

TEST_F(RenderAllocationTest, SteadyFramesAllocateNothing) {
    TypeRegistry::add<FogProbe>("FogProbe");
    TypeRegistry::add<Dial>("Dial");
    RecordingGui gui;
    gui.install();

    auto shared = std::make_shared<Material>("Skyroute/HeightFog");
    shared->setFloat("_FogMin", -5);
    std::string err;
    MeshRef hill{MeshLibrary::fromJson({{"kind", "terrain"}, {"resolution", 8}}, err)};
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::create("Hill");
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh(hill);
        r->setSharedMaterial(shared);
        go->addComponent<FogProbe>()->renderer = r;
        go->addComponent<SpriteRenderer>();
        go->addComponent<TextMesh>()->text = "label";
    }
    GameObject* plane = GameObject::create("Aircraft");
    auto* smoke = plane->addComponent<ParticleSystem>();
    smoke->emissionRate = 200;
    smoke->startLifetime = 0.5f;
    plane->addComponent<Dial>();
    auto* cam = make<Camera>("Cam");
    cam->gameObject().setTag("MainCamera");
    auto* follow = cam->gameObject().addComponent<SmoothFollow>();
    follow->target = &plane->transform();
    cam->gameObject().addComponent<SmoothLookAt>()->target = &plane->transform();
    make<Light>("Sun");

    RenderScene scene;
    float sink = 0;
    auto frame = [&] {
        plane->transform().translate({0, 0, 0.3f});
        Runtime::frame(1.0f / 60.0f);
        scene.collect();
        for (const MeshDraw& d : scene.meshes())
            for (const PropertyValue& v : scene.values(d)) sink += v.value;
        sink += float(Camera::main() != nullptr) + float(gui.commands().size());
    };
    // These 120 frames last 2 s, four particle lifetimes, so the smoke has levelled off near 200 ×
    // 0.5 = 100 particles before counting starts.
    for (int i = 0; i < 120; ++i) frame();

    const std::size_t before = test::allocationCount();
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(test::allocationCount() - before, 0u);
    EXPECT_GT(smoke->particleCount(), 50u);
    EXPECT_EQ(scene.meshes().size(), 20u);
    EXPECT_EQ(gui.commands().size(), 3u);
    EXPECT_NE(sink, 0);
    // The GUI is a local, so it is uninstalled before it goes out of scope. A failed EXPECT does
    // not return, so this line is still reached.
    gui.uninstall();
}

}  // namespace
}  // namespace sky

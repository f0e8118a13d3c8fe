/*
 * Checks what RenderScene::collect() gathers from the live objects: which renderers, sprites,
 * texts, lights and particle systems are listed, and with what world matrix and layer. Tests set
 * up objects, collect, and read the lists. A scene does not follow later changes by itself;
 * collecting again replaces its lists, which several tests use to compare before and after.
 */
#include <functional>

#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// The error text is dropped, since a bare box is a valid description.
MeshRef boxMesh() {
    std::string err;
    return {MeshLibrary::fromJson({{"kind", "box"}}, err)};
}

using RenderSceneTest = RenderTest;

TEST_F(RenderSceneTest, OnlyEnabledThingsOnActiveObjectsAreDrawn) {
    // drawn speaks for the mesh renderer alone. The sprite, text and light on the same object are
    // expected to follow the object's activity, whatever happens to the renderer.
    struct Case {
        const char* what;
        std::function<void(GameObject& go, MeshRenderer&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"as made", [](GameObject&, MeshRenderer&) {}, true},
        {"renderer disabled", [](GameObject&, MeshRenderer& r) { r.setEnabled(false); }, false},
        {"object hidden", [](GameObject& go, MeshRenderer&) { go.setActive(false); }, false},
        {"parent hidden",
         [](GameObject& go, MeshRenderer&) {
             // Hiding the parent leaves the child's own active flag as it was, so this row fails
             // if collecting looks at that flag instead of the whole hierarchy.
             GameObject* parent = GameObject::create("Parent");
             go.transform().setParent(&parent->transform());
             parent->setActive(false);
         },
         false},
        {"no mesh", [](GameObject&, MeshRenderer& r) { r.setMesh({}); }, false},
        {"no material is still drawn", [](GameObject&, MeshRenderer& r) { r.setSharedMaterial(nullptr); },
         true},
    };
    for (const Case& c : cases) {
        // Starts afresh for each row; otherwise the objects of earlier rows would be collected too
        // and spoil the counts.
        Runtime::startApplication();
        GameObject* go = GameObject::create("Thing");
        auto* r = go->addComponent<MeshRenderer>();
        r->setMesh(boxMesh());
        r->setSharedMaterial(std::make_shared<Material>());
        auto* sprite = go->addComponent<SpriteRenderer>();
        auto* text = go->addComponent<TextMesh>();
        auto* light = go->addComponent<Light>();
        c.change(*go, *r);
        RenderScene scene;
        scene.collect();
        EXPECT_EQ(scene.meshes().size(), c.drawn ? 1u : 0u) << c.what;
        const bool objectShown = go->activeInHierarchy();
        EXPECT_EQ(scene.sprites().size(), objectShown ? 1u : 0u) << c.what;
        EXPECT_EQ(scene.texts().size(), objectShown ? 1u : 0u) << c.what;
        EXPECT_EQ(scene.lights().size(), objectShown ? 1u : 0u) << c.what;
        (void)sprite, (void)text, (void)light;
    }
}

TEST_F(RenderSceneTest, EachKindHasItsOwnSwitch) {
    GameObject* go = GameObject::create("Thing");
    go->addComponent<SpriteRenderer>()->setEnabled(false);
    go->addComponent<TextMesh>()->setEnabled(false);
    go->addComponent<Light>()->setEnabled(false);
    auto* ps = go->addComponent<ParticleSystem>();
    RenderScene scene;
    scene.collect();
    EXPECT_TRUE(scene.sprites().empty());
    EXPECT_TRUE(scene.texts().empty());
    EXPECT_TRUE(scene.lights().empty());
    EXPECT_TRUE(scene.particleSystems().empty());  // playing, but nothing emitted yet
    seconds(0.5f);
    // At 20 or any other positive rate a half second is meant to be enough for the first
    // particles, and a system is listed once it has some to draw.
    scene.collect();
    ASSERT_EQ(scene.particleSystems().size(), 1u);
    EXPECT_EQ(scene.particleSystems()[0], ps);
}

TEST_F(RenderSceneTest, DestroyedRenderersLeaveTheScene) {
    GameObject* go = GameObject::create("Thing");
    go->addComponent<MeshRenderer>()->setMesh(boxMesh());
    GameObject::create("Other")->addComponent<MeshRenderer>()->setMesh(boxMesh());
    // Destruction waits for the end of the frame, so the first collect still finds both objects
    // and the one after frames(1) finds just "Other".
    Runtime::destroy(go);
    RenderScene scene;
    scene.collect();
    EXPECT_EQ(scene.meshes().size(), 2u);  // still drawn until the end of the frame
    frames(1);
    scene.collect();
    ASSERT_EQ(scene.meshes().size(), 1u);
    EXPECT_EQ(scene.meshes()[0].renderer->gameObject().name(), "Other");
}

TEST_F(RenderSceneTest, WorldMatricesIncludeEveryParent) {
    GameObject* parent = GameObject::create("Carrier");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* child = GameObject::create("Deck");
    child->transform().setParent(&parent->transform(), false);
    child->transform().setLocalPosition({1, 0, 0});
    child->addComponent<MeshRenderer>()->setMesh(boxMesh());
    child->setLayer(5);
    RenderScene scene;
    scene.collect();
    ASSERT_EQ(scene.meshes().size(), 1u);
    const MeshDraw& d = scene.meshes()[0];
    // Local +x is the carrier's right, which after turning right by 90° is world −z; scaled by 2.
    const glm::vec4 origin = d.world * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(origin.x, 10, 1e-4f);
    EXPECT_NEAR(origin.z, -2, 1e-4f);
    EXPECT_EQ(d.layer, 5);
    EXPECT_NE(d.mesh, nullptr);
}

}  // namespace
}  // namespace sky

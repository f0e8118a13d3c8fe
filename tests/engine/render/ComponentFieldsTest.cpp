/*
 * Checks that JSON values reach the render components through their registered fields, that bad
 * values are refused with a helpful message, and that copying an object keeps its component state.
 * Components are added by type name, and decodeField() returns an empty string on success or the
 * error text otherwise. Encoding a field must give back the value that was read.
 */
#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

using ComponentFieldsTest = RenderTest;

// An unknown type records a failure and gives null. Callers cast the result with static_cast, so
// the name they pass must match the type they cast to.
Component* addByName(GameObject& go, const std::string& type) {
    const TypeInfo* info = TypeRegistry::find(type);
    EXPECT_NE(info, nullptr) << type;
    return info ? go.addComponent(*info) : nullptr;
}

TEST_F(ComponentFieldsTest, SceneValuesReachTheComponents) {
    GameObject* go = GameObject::create("Everything");
    auto* cam = static_cast<Camera*>(addByName(*go, "Camera"));
    ASSERT_EQ(decodeField(*cam, "clearFlags", "solidColor"), "");
    // The four numbers are x, y, width and height.
    ASSERT_EQ(decodeField(*cam, "rect", {0.25, 0, 0.5, 1}), "");
    ASSERT_EQ(decodeField(*cam, "depth", -1), "");
    EXPECT_EQ(cam->clearFlags, ClearFlags::SolidColor);
    EXPECT_EQ(cam->rect, (Rect{0.25f, 0, 0.5f, 1}));
    EXPECT_EQ(cam->depth, -1);

    auto* light = static_cast<Light*>(addByName(*go, "Light"));
    ASSERT_EQ(decodeField(*light, "type", "point"), "");
    EXPECT_EQ(light->type, LightType::Point);

    auto* text = static_cast<TextMesh*>(addByName(*go, "TextMesh"));
    ASSERT_EQ(decodeField(*text, "anchor", "middleCenter"), "");
    // The enabled state is decoded like any other field, though it is read back through a method.
    ASSERT_EQ(decodeField(*text, "enabled", false), "");
    EXPECT_EQ(text->anchor, TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->enabled());

    auto* sprite = static_cast<SpriteRenderer*>(addByName(*go, "SpriteRenderer"));
    ASSERT_EQ(decodeField(*sprite, "enabled", false), "");
    EXPECT_FALSE(sprite->enabled());

    auto* follow = static_cast<SmoothFollow*>(addByName(*go, "SmoothFollow"));
    ASSERT_EQ(decodeField(*follow, "distance", 12.5), "");
    EXPECT_FLOAT_EQ(follow->distance, 12.5f);

    // Encoding gives back what was read.
    EXPECT_EQ(cam->type()->findField("clearFlags")->encode(*cam), Json("solidColor"));
    EXPECT_EQ(text->type()->findField("anchor")->encode(*text), Json("middleCenter"));
}

// Each case holds a fragment that the error must contain, so the rest of the wording is free to
// change. Enum fields must list the accepted names, for a wrong type as well as for an unknown
// name.
TEST_F(ComponentFieldsTest, WrongValuesAreRefusedWithTheChoices) {
    struct Case {
        const char* type;
        const char* field;
        Json value;
        const char* part;
    };
    const Case cases[] = {
        {"Camera", "clearFlags", "sky",
         "unknown value \"sky\" (expected one of skybox, solidColor, depth, nothing)"},
        {"Camera", "clearFlags", 1, "expected one of skybox"},
        {"Camera", "rect", {0, 0, 1}, "rectangle"},
        {"Camera", "rect", {0, 0, -1, 1}, "must not be negative"},
        {"Camera", "rect", {{"x", 0}, {"w", 1}}, "unknown key \"w\""},
        {"Light", "type", "spot", "expected one of directional, point"},
        {"TextMesh", "anchor", "centre", "upperLeft"},
        {"MeshRenderer", "enabled", "yes", "true or false"},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps one refused value from affecting the next.
        GameObject* go = GameObject::create("X");
        Component* comp = addByName(*go, c.type);
        ASSERT_NE(comp, nullptr);
        const std::string err = decodeField(*comp, c.field, c.value);
        EXPECT_NE(err.find(c.part), std::string::npos)
            << c.type << "." << c.field << " = " << c.value << " → " << err;
    }
}

TEST_F(ComponentFieldsTest, CopiesOfAnObjectKeepRendererStateAndShareMeshes) {
    GameObject* go = GameObject::create("Ring");
    auto* r = go->addComponent<MeshRenderer>();
    ASSERT_EQ(decodeField(*r, "mesh", {{"kind", "torus"}, {"radius", 6}, {"tube", 0.6}}), "");
    r->setEnabled(false);
    auto* cam = go->addComponent<Camera>();
    cam->setEnabled(false);
    GameObject* copy = instantiate(*go);
    auto* r2 = copy->getComponent<MeshRenderer>();
    ASSERT_NE(r2, nullptr);
    EXPECT_FALSE(r2->enabled());
    // Both renderers refer to the same mesh; the copy does not build a second torus.
    EXPECT_EQ(r2->mesh(), r->mesh());
    EXPECT_FALSE(copy->getComponent<Camera>()->enabled());
    // Both cameras are disabled, yet both are listed: all() does not filter by enabled state.
    EXPECT_EQ(Camera::all().size(), 2u);
}

}  // namespace
}  // namespace sky

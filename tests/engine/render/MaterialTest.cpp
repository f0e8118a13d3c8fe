/*
 * Checks how a renderer arrives at its material values and how materials are read from JSON. A
 * value is looked up first in the renderer's own override block, then in its material, which may
 * be shared with other renderers or be a copy of its own. The first group of tests sets, reads
 * back and clears such blocks and compares two renderers on one material. The second writes files
 * into a temporary content folder and decodes them through the renderer's "material" field, so the
 * library of shared files has to be empty at the start of each test.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Sets exactly three properties; the scene test below counts on that number.
std::shared_ptr<Material> fogMaterial() {
    auto m = std::make_shared<Material>("Skyroute/HeightFog");
    m->setColor("_FogColor", kRed);
    m->setFloat("_FogMin", -5);
    m->setFloat("_FogMax", 1);
    return m;
}

// Two renderers sharing one fog material.
class OverrideTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        shared = fogMaterial();
        // The loop runs over the addresses of the two members so that it can fill them in. `first`
        // is made before `second`, and the scene test expects its draws in that order.
        for (auto** r : {&first, &second}) {
            *r = make<MeshRenderer>("Hill");
            (*r)->setSharedMaterial(shared);
            std::string err;
            (*r)->setMesh({MeshLibrary::fromJson({{"kind", "box"}}, err)});
        }
    }
    std::shared_ptr<Material> shared;
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(OverrideTest, BlockOverridesOneRendererAndClearingRestoresTheMaterial) {
    MaterialPropertyBlock block;
    block.setColor("_FogColor", kBlue);
    block.setFloat("_FogMin", 3);
    first->setPropertyBlock(block);

    EXPECT_TRUE(first->hasOverrides());
    EXPECT_FALSE(second->hasOverrides());
    EXPECT_EQ(first->effectiveColor("_FogColor"), kBlue);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMin"), 3);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMax"), 1);  // not overridden
    EXPECT_EQ(second->effectiveColor("_FogColor"), kRed);
    EXPECT_EQ(shared->getColor("_FogColor"), kRed);  // the shared material is untouched

    // The renderer keeps its own copy: changing the caller's block changes nothing until set again.
    block.setFloat("_FogMin", 9);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMin"), 3);

    // The values came from the block alone, so dropping it is enough to bring back the material's
    // red and -5.
    first->clearPropertyBlock();
    EXPECT_FALSE(first->hasOverrides());
    EXPECT_EQ(first->effectiveColor("_FogColor"), kRed);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMin"), -5);
}

TEST_F(OverrideTest, GivingBackAnEmptiedBlockRemovesEveryOverride) {
    MaterialPropertyBlock mine;
    mine.setFloat("_FogMax", 7);
    first->setPropertyBlock(mine);

    // Another controller reads the renderer's block, adds its own value, gives it back…
    MaterialPropertyBlock mpb;
    // Reading the block first matters because setting one replaces the whole of the old one. Had
    // the second controller started from an empty block, the first one's `_FogMax` of 7 would be
    // lost.
    first->getPropertyBlock(mpb);
    EXPECT_FLOAT_EQ(mpb.getFloat("_FogMax"), 7);
    mpb.setColor("_FogColor", kBlue);
    first->setPropertyBlock(mpb);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMax"), 7);
    EXPECT_EQ(first->effectiveColor("_FogColor"), kBlue);

    // …and on disable clears it and gives the empty block back: every override goes.
    mpb.clear();
    first->setPropertyBlock(mpb);
    EXPECT_FALSE(first->hasOverrides());
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogMax"), 1);
    EXPECT_EQ(first->effectiveColor("_FogColor"), kRed);
}

// A block entry overrides only reads of its own kind. The float 0.5 stored under `_FogColor`
// answers a float read, while a colour read passes over it and finds the material's red. With no
// material behind it, the block itself gives a colour of four zeros. An absent property also reads
// as 0, so `hasProperty` is the way to tell it from a stored 0.
TEST_F(OverrideTest, ValuesOfTheWrongKindReadAsZero) {
    MaterialPropertyBlock block;
    block.setFloat("_FogColor", 0.5f);  // a float where the material has a colour
    first->setPropertyBlock(block);
    EXPECT_EQ(first->effectiveColor("_FogColor"), kRed);
    EXPECT_FLOAT_EQ(first->effectiveFloat("_FogColor"), 0.5f);
    EXPECT_EQ(block.getColor("_FogColor"), (Color{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(shared->getFloat("_Missing"), 0);
    EXPECT_FALSE(shared->hasProperty("_Missing"));
}

TEST_F(OverrideTest, RenderSceneHandsOutEffectiveValues) {
    MaterialPropertyBlock block;
    block.setFloat("_FogMin", 2);
    block.setFloat("_EmissionPower", 4);  // not in the material
    first->setPropertyBlock(block);

    RenderScene scene;
    scene.collect();
    ASSERT_EQ(scene.meshes().size(), 2u);
    const MeshDraw& d = scene.meshes()[0];
    EXPECT_EQ(d.renderer, first);
    EXPECT_EQ(d.material, shared.get());
    // Three values come from the material and one, `_EmissionPower`, from the block alone. The
    // overridden `_FogMin` replaces the material's entry instead of adding a second, so the count
    // is 4 and not 5.
    ASSERT_EQ(d.valueCount, 4u);
    EXPECT_FLOAT_EQ(scene.findValue(d, PropertyNames::id("_FogMin"))->value, 2);
    EXPECT_FLOAT_EQ(scene.findValue(d, PropertyNames::id("_FogMax"))->value, 1);
    EXPECT_EQ(scene.findValue(d, PropertyNames::id("_FogColor"))->color, kRed);
    EXPECT_FLOAT_EQ(scene.findValue(d, PropertyNames::id("_EmissionPower"))->value, 4);
    const MeshDraw& plain = scene.meshes()[1];
    EXPECT_EQ(plain.valueCount, 3u);
    EXPECT_FLOAT_EQ(scene.findValue(plain, PropertyNames::id("_FogMin"))->value, -5);
    // The second renderer has no block, and a value set only in the first one's block must not
    // show up here.
    EXPECT_EQ(scene.findValue(plain, PropertyNames::id("_EmissionPower")), nullptr);
}

TEST_F(OverrideTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    // The first call makes the copy and puts it in the renderer's place for a material, so
    // afterwards `sharedMaterial` on this renderer gives the copy too. Setting the offset on
    // `_MainTex` also creates a texture entry there, while the original still has none.
    Material* own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first->material(), own);  // made once
    own->setTextureOffset("_MainTex", {0, 0.25f});
    own->setColor("_FogColor", kBlue);
    EXPECT_EQ(first->effectiveColor("_FogColor"), kBlue);
    EXPECT_EQ(second->effectiveColor("_FogColor"), kRed);
    EXPECT_EQ(shared->texture("_MainTex"), nullptr);
    EXPECT_EQ(first->sharedMaterial()->texture("_MainTex")->offset, Vec2(0, 0.25f));
}

// A content folder of material files, removed afterwards.
class MaterialFileTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The library is static and outlives a test, so it is cleared before and after; otherwise
        // the size checks would count files read by another test.
        MaterialLibrary::clear();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders.
        root =
            std::filesystem::temp_directory_path() / ("sky_render_materials_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "materials");
        write("materials/fog.json",
              R"({"shader": "Skyroute/HeightFog", "properties": {"_FogColor": [0.5, 0.6, 0.7], "_FogMin": -5,
                  "_MainTex": {"texture": "textures/rock.png", "scale": [4, 4]}}})");
    }
    void TearDown() override {
        MaterialLibrary::clear();
        std::filesystem::remove_all(root);
        RenderTest::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read straight away.
    void write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root;
};

TEST_F(MaterialFileTest, SharedFileIsReadOnceAndSharedByEveryRenderer) {
    auto* a = make<MeshRenderer>("A");
    auto* b = make<MeshRenderer>("B");
    ASSERT_EQ(decodeField(*a, "material", "materials/fog.json", root.string()), "");
    ASSERT_EQ(decodeField(*b, "material", "materials/fog.json", root.string()), "");
    ASSERT_NE(a->sharedMaterial(), nullptr);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(MaterialLibrary::size(), 1u);

    const Material& m = *a->sharedMaterial();
    EXPECT_EQ(m.shader(), "Skyroute/HeightFog");
    // The file gives three numbers, and the alpha left out becomes 1.
    EXPECT_EQ(m.getColor("_FogColor"), (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_FLOAT_EQ(m.getFloat("_FogMin"), -5);
    ASSERT_NE(m.texture("_MainTex"), nullptr);
    EXPECT_EQ(m.texture("_MainTex")->path, "textures/rock.png");
    EXPECT_EQ(m.texture("_MainTex")->scale, Vec2(4, 4));
    // A material that came from a file is saved as its path, not as its contents.
    EXPECT_EQ(a->type()->findField("material")->encode(*a), Json("materials/fog.json"));
}

// An inline material is built anew for each decode and does not enter the library. Encoding it
// must give JSON that a third renderer can decode to the same shader and values.
TEST_F(MaterialFileTest, InlineMaterialsAreEachRenderersOwnAndRoundTrip) {
    auto* a = make<MeshRenderer>("A");
    auto* b = make<MeshRenderer>("B");
    const Json inline_ = {{"shader", "Unlit"}, {"properties", {{"_Color", {1, 0, 0, 1}}, {"_Glow", 2}}}};
    ASSERT_EQ(decodeField(*a, "material", inline_), "");
    ASSERT_EQ(decodeField(*b, "material", inline_), "");
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(MaterialLibrary::size(), 0u);

    const Json saved = a->type()->findField("material")->encode(*a);
    auto* c = make<MeshRenderer>("C");
    ASSERT_EQ(decodeField(*c, "material", saved), "");
    EXPECT_EQ(c->sharedMaterial()->shader(), "Unlit");
    EXPECT_EQ(c->effectiveColor("_Color"), kRed);
    EXPECT_FLOAT_EQ(c->effectiveFloat("_Glow"), 2);
}

TEST_F(MaterialFileTest, BrokenMaterialsNameTheFileOrProperty) {
    write("materials/broken.json", "{ not json");
    write("materials/unknown.json", R"({"shader": "X", "colour": 1})");
    write("materials/badprop.json", R"({"shader": "X", "properties": {"_FogMin": true}})");
    write("materials/badcolor.json", R"({"properties": {"_Color": [1, 2]}})");
    // Many JSON readers quietly keep the last of two equal keys; here the repeat has to be
    // reported by name.
    write("materials/twice.json", R"({"shader": "X", "properties": {"_FogMin": 1, "_FogMin": 2}})");
    // 1e999 is beyond the range of a double, whose largest value is about 1.8e308.
    write("materials/huge.json", R"({"properties": {"_FogMin": 1e999}})");
    // The text before the NUL is valid JSON by itself, so a reader stopping at the NUL would
    // accept the file. Building a std::string keeps the bytes after it.
    write("materials/nul.json", std::string(R"({"shader": "X"})") + '\0' + "garbage");
    struct Case {
        Json value;
        std::vector<std::string> parts;
    };
    // Each part must appear somewhere in the error text. For the broken file, counting bytes from
    // 1, the "n" at byte 3 could begin `null`, and the "o" at byte 4 rules that out. The two paths
    // that leave the content folder are refused for where they point, whether by ".." or by being
    // absolute.
    const Case cases[] = {
        {"materials/none.json", {"materials/none.json", "no such file"}},
        {"materials/broken.json", {"materials/broken.json", "not valid JSON at byte 4"}},
        {"materials/twice.json", {"materials/twice.json", "\"_FogMin\" is given twice"}},
        {"materials/huge.json", {"materials/huge.json", "number overflow"}},
        {"materials/nul.json", {"materials/nul.json", "NUL byte"}},
        {"materials/unknown.json", {"materials/unknown.json", "unknown key \"colour\""}},
        {"materials/badprop.json", {"materials/badprop.json", "property \"_FogMin\""}},
        {"materials/badcolor.json", {"property \"_Color\"", "colour"}},
        {"../outside.json", {"under the content folder"}},
        {"/etc/passwd", {"under the content folder"}},
        {Json{{"shader", 5}}, {"\"shader\""}},
        {Json{{"properties", {{"_MainTex", {{"texture", "a.png"}, {"offset", {1}}}}}}},
         {"_MainTex", "offset"}},
        {42, {"expected a material"}},
    };
    for (const Case& c : cases) {
        // A new renderer for each case, so the null check below cannot be affected by an earlier
        // one. If a decode succeeded, its empty error text would fail the search for the parts.
        auto* r = make<MeshRenderer>("R");
        const std::string err = decodeField(*r, "material", c.value, root.string());
        for (const std::string& part : c.parts)
            EXPECT_NE(err.find(part), std::string::npos) << c.value << " → " << err;
        EXPECT_EQ(r->sharedMaterial(), nullptr) << c.value;
    }
    EXPECT_EQ(MaterialLibrary::size(), 0u);  // failures are not kept
}

}  // namespace
}  // namespace sky

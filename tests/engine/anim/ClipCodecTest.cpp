/*
 * Checks how clips, animator layers and component fields are read from JSON and written back. Two
 * tables feed malformed input and look for the parts of the message that lead an author to the
 * fault: the clip or layer, the track or state, and the key. The other tests take valid clips
 * through decoding, encoding, component fields and copying. Custom properties have to be
 * registered before a clip that uses them is read, because the number of values in each key is
 * checked against the registration.
 */
#include <vector>

#include "tests/engine/anim/AnimFixture.h"

namespace sky::test {
namespace {

// One malformed clip. what also serves as the test's name, so it has to differ between rows even
// after punctuation is replaced.
struct BadClip {
    const char* what;
    const char* json;
    std::vector<const char*> expected;  // parts the message must hold
};

class BadClipTest : public AnimTest, public ::testing::WithParamInterface<BadClip> {
  protected:
    // The case with the wrong count for testPair needs the property to exist with two values;
    // otherwise it would be refused as unknown, with another message. Once for the suite is
    // enough.
    static void SetUpTestSuite() {
        AnimationProperties::registerSetter(
            "testPair", [](GameObject&, const float*, int) {}, 2);
    }
};

TEST_P(BadClipTest, IsRefusedWithAMessageNamingClipAndTrack) {
    const BadClip& c = GetParam();
    AnimationClip out;
    // A mark to show that a refused clip is not half written: several cases have a valid name and
    // fail only later, in their tracks.
    out.name = "untouched";
    DecodeContext ctx;
    const std::string err = decodeValue(Json::parse(c.json), out, ctx);
    ASSERT_NE(err, "") << c.what;
    // The parts are searched for separately, so the wording between them may change without
    // breaking the test.
    for (const char* part : c.expected) EXPECT_NE(err.find(part), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(out.name, "untouched") << "a refused clip leaves the target as it was";
}

// Neighbouring string literals are joined by the compiler, so body must itself be a literal. It
// supplies the rest of a track after its path, which is why the messages expected for these cases
// speak of clip "Open", track 0 and "Door". The length is fixed at 1, so a key at 1.5 lies past
// it.
#define TRACK(body) R"({"name": "Open", "length": 1, "tracks": [{"path": "Door", )" body "}]}"

// Messages name what is known at the point of failure: a track without a property is called
// ("Door") alone, one with it ("Door" localPosition). Tracks and keys count from 0, so for the
// unsorted times 0.5 and 0.2 the second key, key 1, is blamed. A bare number counts as a list of
// one, hence "expected 3 numbers, got 1" in the last case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipTest,
    ::testing::Values(
        BadClip{"not an object", R"([1, 2])", {"expected a clip"}},
        BadClip{"missing name", R"({"length": 1, "tracks": []})", {"needs a \"name\""}},
        BadClip{"empty name", R"({"name": "", "length": 1})", {"needs a \"name\""}},
        BadClip{"negative length",
                R"({"name": "Open", "length": -1})",
                {"clip \"Open\"", "\"length\"", "0 or more"}},
        BadClip{
            "length not a number", R"({"name": "Open", "length": "long"})", {"clip \"Open\"", "\"length\""}},
        BadClip{"unknown wrap", R"({"name": "Open", "wrap": "Bounce"})", {"clip \"Open\"", "PingPong"}},
        BadClip{"unknown clip key",
                R"({"name": "Open", "loop": true})",
                {"clip \"Open\"", "unknown key \"loop\""}},
        BadClip{"tracks not a list", R"({"name": "Open", "tracks": {}})", {"clip \"Open\"", "\"tracks\""}},
        BadClip{"unknown property",
                TRACK(R"("property": "wobble", "keys": [[0, 1]])"),
                {"clip \"Open\" track 0 (\"Door\" wobble)", "unknown property \"wobble\"", "localEuler"}},
        BadClip{"missing property",
                TRACK(R"("keys": [[0, 1]])"),
                {"clip \"Open\" track 0 (\"Door\")", "\"property\""}},
        BadClip{"unknown track key",
                TRACK(R"("property": "active", "keys": [[0, true]], "curve": 1)"),
                {"track 0 (\"Door\" active)", "unknown key \"curve\""}},
        BadClip{"no keys", TRACK(R"("property": "localPosition", "keys": [])"), {"track 0", "\"keys\""}},
        BadClip{"key not a pair",
                TRACK(R"("property": "localPosition", "keys": [[0, [0, 0, 0], 3]])"),
                {"track 0 (\"Door\" localPosition)", "key 0", "[time, value]"}},
        BadClip{"negative key time",
                TRACK(R"("property": "localPosition", "keys": [[-0.5, [0, 0, 0]]])"),
                {"key 0", "0 or more"}},
        BadClip{"unsorted keys",
                TRACK(R"("property": "localPosition", "keys": [[0.5, [0, 0, 0]], [0.2, [1, 0, 0]]])"),
                {"clip \"Open\" track 0", "key 1", "time order"}},
        BadClip{"too few values",
                TRACK(R"("property": "localPosition", "keys": [[0, [0, 1]]])"),
                {"key 0", "expected 3 numbers, got 2"}},
        BadClip{"values not numbers",
                TRACK(R"("property": "localScale", "keys": [[0, [1, "x", 1]]])"),
                {"key 0", "numbers"}},
        BadClip{"flag on a position",
                TRACK(R"("property": "localPosition", "keys": [[0, true]])"),
                {"key 0", "active flag"}},
        BadClip{"list on the active flag",
                TRACK(R"("property": "active", "keys": [[0, [1]]])"),
                {"key 0", "true or false"}},
        BadClip{"wrong count for a registered property",
                TRACK(R"("property": "testPair", "keys": [[0, [1, 2, 3]]])"),
                {"track 0 (\"Door\" testPair)", "expected 2 numbers, got 3"}},
        BadClip{"key past the length",
                TRACK(R"("property": "localPosition", "keys": [[0, [0, 0, 0]], [1.5, [1, 0, 0]]])"),
                {"track 0 (\"Door\" localPosition)", "past the clip's length"}},
        BadClip{"second track bad",
                R"({"name": "Open", "tracks": [
            {"property": "active", "keys": [[0, true]]},
            {"path": "A/B", "property": "localScale", "keys": [[0, 1]]}]})",
                {"clip \"Open\" track 1 (\"A/B\" localScale)", "expected 3 numbers, got 1"}}),
    [](const ::testing::TestParamInfo<BadClip>& info) {
        std::string name = info.param.what;
        // googletest takes only letters, digits and underscores here, so "key not a pair" becomes
        // key_not_a_pair. The cast matters because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(AnimTest, ClipRoundTripsThroughItsFileForm) {
    // Registered with one value, so the testAlpha track below may give its keys as bare numbers.
    AnimationProperties::registerSetter(
        "testAlpha", [](GameObject&, const float*, int) {}, 1);
    // Covers the different forms a key can take: three numbers, a flag and a single number, with
    // and without a path.
    const AnimationClip original = clip(R"({"name": "All", "length": 2, "wrap": "PingPong", "tracks": [
        {"path": "Arm", "property": "localPosition", "keys": [[0, [0, 1, 2]], [1.5, [3, 4, 5]]]},
        {"path": "Arm", "property": "localRotation", "keys": [[0, [0, 0, 0]], [1, [0, 270, 0]]]},
        {"property": "active", "keys": [[0, true], [1, false]]},
        {"path": "Arm/Hand", "property": "testAlpha", "keys": [[0, 1], [2, 0.25]]}]})");
    const Json written = encodeValue(original);
    AnimationClip back;
    ASSERT_EQ(parseClip(written, back), "");
    // Comparing the two encodings covers everything the file form holds without going through the
    // clip field by field.
    EXPECT_EQ(encodeValue(back), written);
    EXPECT_EQ(back.wrap, WrapMode::PingPong);
    EXPECT_EQ(back.tracks[2].property, TrackProperty::Active);
    // A flag has to be written as true or false, since the reader refuses numbers for it.
    EXPECT_TRUE(written["tracks"][2]["keys"][1][1].is_boolean());
    // Values lie in one flat list, three to a key here, so index 4 is the y of the second key. It
    // stays 270 and is not turned into -90, although playback takes the short way.
    EXPECT_FLOAT_EQ(back.tracks[1].values[4], 270.0f) << "rotation keys stay as written";
}

TEST_F(AnimTest, LengthDefaultsToTheLatestKey) {
    const AnimationClip c = clip(R"({"name": "Auto", "tracks": [
        {"property": "localScale", "keys": [[0, [1, 1, 1]], [0.8, [2, 2, 2]]]},
        {"property": "active", "keys": [[0, true], [1.25, false]]}]})");
    // The latest key over all tracks decides: 1.25 from the flag, not 0.8 from the scale.
    EXPECT_FLOAT_EQ(c.length, 1.25f);
    EXPECT_EQ(c.wrap, WrapMode::Once);
}

TEST_F(AnimTest, ComponentFieldsLoadAndRefuseRepeatedClipNames) {
    const TypeInfo* type = TypeRegistry::find("Animation");
    ASSERT_NE(type, nullptr);
    auto* a = rig->addComponent<Animation>();
    DecodeContext ctx;
    // Both clips are valid alone; only the repeated name makes the list wrong. The error points at
    // item 1, the second one, as items count from 0.
    const Json twice = Json::parse(R"([{"name": "Open", "length": 1}, {"name": "Open", "length": 2}])");
    const std::string err = type->findField("clips")->decode(*a, twice, ctx);
    EXPECT_NE(err.find("item 1"), std::string::npos) << err;
    EXPECT_NE(err.find("\"Open\""), std::string::npos) << err;

    const Json clips = Json::parse(R"([{"name": "GearRaise", "length": 1, "tracks": [
        {"path": "Arm", "property": "localEuler", "keys": [[0, [0, 0, 0]], [1, [90, 0, 0]]]}]}])");
    ASSERT_EQ(type->findField("clips")->decode(*a, clips, ctx), "");
    // The field called "clip" holds the name of the default clip, which is what play() without a
    // name starts below.
    ASSERT_EQ(type->findField("clip")->decode(*a, Json("GearRaise"), ctx), "");
    EXPECT_EQ(type->findField("clips")->encode(*a), encodeValue(a->clips()));
    ASSERT_TRUE(a->play());
    run(1.0f);
    EXPECT_NEAR(arm->transform().localEulerAngles().x, 90.0f, 1e-3f);
}

TEST_F(AnimTest, InstantiatedCopiesGetTheClipsButNotThePlayback) {
    Animation* a = animation({slide("Open")});
    a->play("Open");
    run(0.5f);
    // Copied in the middle of playback: the copy receives the clip list but starts out stopped,
    // and its own play() begins at 0.
    GameObject* copy = instantiate(*rig);
    auto* b = copy->getComponent<Animation>();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->clips().size(), 1u);
    EXPECT_FALSE(b->isPlaying());
    b->play("Open");
    // Both rigs advance on the same frames: the copy goes from 0 to 0.25, the original from 0.5 to
    // 0.75. Had the copy's tracks found the first arm, the two positions would not come out as 2.5
    // and 7.5.
    run(0.25f);
    EXPECT_NEAR(copy->transform().find("Arm")->localPosition().x, 2.5f, 1e-4f)
        << "the copy drives its own arm";
    EXPECT_NEAR(armX(), 7.5f, 1e-4f);
}

// One malformed layer. Here expected is a single unbroken piece of the message, so the order of
// its parts is checked as well.
struct BadLayer {
    const char* what;
    const char* json;
    const char* expected;
};

class BadLayerTest : public AnimTest, public ::testing::WithParamInterface<BadLayer> {};

TEST_P(BadLayerTest, IsRefused) {
    AnimatorLayer out;
    DecodeContext ctx;
    const std::string err = decodeValue(Json::parse(GetParam().json), out, ctx);
    EXPECT_NE(err.find(GetParam().expected), std::string::npos) << GetParam().what << ": " << err;
}

// Messages nest from the outside in: a bad clip keeps its own text and has the layer and state put
// before it, giving layer "Base" state "gears": clip "g": "length". State names must be unique
// within a layer, and the default has to be one of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLayerTest,
    ::testing::Values(
        BadLayer{"no states", R"({"name": "Base"})", "layer \"Base\": needs a list of \"states\""},
        BadLayer{"state without clip", R"({"name": "Base", "states": [{"name": "gears"}]})",
                 "layer \"Base\" state \"gears\": needs a \"clip\""},
        BadLayer{"bad clip inside",
                 R"({"name": "Base", "states": [{"name": "gears", "clip": {"name": "g", "length": -2}}]})",
                 "layer \"Base\" state \"gears\": clip \"g\": \"length\""},
        BadLayer{"repeated state", R"({"name": "Base", "states": [{"name": "a", "clip": {"name": "a"}},
                 {"name": "a", "clip": {"name": "b"}}]})",
                 "two states named \"a\""},
        BadLayer{"unknown default",
                 R"({"name": "Base", "defaultState": "x", "states": [{"name": "a", "clip": {"name": "a"}}]})",
                 "default state \"x\""},
        BadLayer{"speed not a number",
                 R"({"name": "Base", "states": [{"name": "a", "speed": "fast", "clip": {"name": "a"}}]})",
                 "state \"a\": \"speed\""}));

}  // namespace
}  // namespace sky::test

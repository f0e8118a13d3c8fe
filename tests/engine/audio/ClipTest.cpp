#include "tests/engine/audio/AudioFixture.h"

namespace sky::test {
namespace {

using ClipTest = AudioTest;

struct FormatCase {
    const char* file;
    int channels;
    int rate;
    int frames;
    float length;
};

TEST_F(ClipTest, LoadsPcm16MonoAndStereoAtAnyRate) {
    // Length is frames over rate, whatever the channel count: 11025 stereo frames at 44100 Hz last
    // 0.25 s. The last case is a single frame in a nested folder.
    const FormatCase cases[] = {
        {"sounds/mono.wav", 1, 8000, 4000, 0.5f},
        {"sounds/stereo.wav", 2, 44100, 11025, 0.25f},
        {"sounds/deep/odd_rate.wav", 1, 11025, 1, 1.0f / 11025},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Samples are interleaved, so a stereo case needs two per frame.
        std::vector<std::int16_t> samples(std::size_t(c.frames * c.channels));
        // Left and right differ, so a swapped or dropped channel shows.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(i % 2 ? -1234 - int(i) : 4321 + int(i));
        writeFile(c.file, wavBytes(c.channels, c.rate, 16, pcm16(samples)));

        AudioClipRef clip = AudioClip::load(c.file);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->empty());
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->frameCount(), std::size_t(c.frames));
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->samples(), samples);
        EXPECT_EQ(clip->path(), c.file);
    }
    // The name is the file name without its folder and extension.
    EXPECT_EQ(AudioClip::load("sounds/stereo.wav")->name(), "stereo");
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(ClipTest, LoadsEachPathOnceUntilTheNextRun) {
    AudioClipRef first = clip("click", 0.1);
    EXPECT_EQ(AudioClip::load("sounds/click.wav"), first);
    EXPECT_EQ(AudioClip::load("sounds/./click.wav"), first);

    // Once read, a rewritten file is not read again within the run; a new run reads it afresh.
    EXPECT_FLOAT_EQ(first->length(), 0.1f);
    writeFile("sounds/click.wav", wavBytes(1, kRate, 16, pcm16(std::vector<std::int16_t>(kRate, 7))));
    EXPECT_FLOAT_EQ(AudioClip::load("sounds/click.wav")->length(), 0.1f);
    freshRun();
    AudioClipRef fresh = AudioClip::load("sounds/click.wav");
    EXPECT_NE(fresh, first);
    EXPECT_FLOAT_EQ(fresh->length(), 1.0f);
    EXPECT_FLOAT_EQ(first->length(), 0.1f) << "a clip held elsewhere stays as it was";
}

struct BrokenCase {
    const char* path;
    std::string bytes;  // written when not empty
    // Decides whether the file is created, which keeps a file of zero bytes apart from one that
    // does not exist.
    bool write;
    const char* why;  // part of the error line
};

TEST_F(ClipTest, BrokenClipIsOneErrorLineAndSilence) {
    std::string eightBit = wavBytes(1, kRate, 8, std::string(800, char(200)));
    // Format 3 is IEEE float in a WAV header, so the sample type is refused here, not only the
    // width.
    std::string floats = wavBytes(1, kRate, 32, std::string(400, '\0'), 3);
    std::string threeChannels = wavBytes(3, kRate, 16, pcm16(std::vector<std::int16_t>(300, 5)));
    // The header takes 44 bytes; cutting at 30 ends the file inside the fmt chunk, midway through
    // the byte rate, before any data chunk.
    std::string truncated = wavBytes(1, kRate, 16, pcm16(std::vector<std::int16_t>(100, 5))).substr(0, 30);
    const BrokenCase cases[] = {
        {"sounds/missing.wav", "", false, "no such file"},
        {"sounds/empty.wav", "", true, ""},
        {"sounds/text.wav", "this is not a sound at all, just words", true, ""},
        {"sounds/truncated.wav", truncated, true, ""},
        {"sounds/eight_bit.wav", eightBit, true, "not 16-bit PCM"},
        {"sounds/float.wav", floats, true, "not 16-bit PCM"},
        {"sounds/three.wav", threeChannels, true, "3 channels"},
        {"../outside.wav", "", false, "not a path under the content folder"},
        {"/etc/passwd", "", false, "not a path under the content folder"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Clearing the log for each case lets the count below stand for this path alone.
        Log::clear();
        if (c.write) writeFile(c.path, c.bytes);

        AudioClipRef broken = AudioClip::load(c.path);
        // A failed load still returns a clip object, so callers can use it without a null check;
        // it simply has no samples.
        ASSERT_TRUE(broken);
        EXPECT_TRUE(broken->empty());
        EXPECT_FLOAT_EQ(broken->length(), 0.0f);
        ASSERT_EQ(errorLines(), 1);
        EXPECT_TRUE(Log::containsError(std::string("AUDIO: ") + c.path + ": " + c.why));
        AudioClip::load(c.path);
        EXPECT_EQ(errorLines(), 1) << "reported once per path";

        // Silence everywhere it is used.
        AudioSource* source = speaker(broken);
        // The three ways to play must each accept the broken clip without starting a voice,
        // leaving a temporary object behind or logging again.
        source->play();
        source->playOneShot(broken, 1);
        AudioSource::playClipAtPoint(broken, Vec3(1, 2, 3), 1);
        frames(3);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(GameObject::find("One shot audio"), nullptr);
        EXPECT_TRUE(recorder->voices().empty());
        EXPECT_EQ(errorLines(), 1);
    }
}

// A scene names clips it may never play: their files are read when a clip is first asked about, so
// a broken one is reported then (once), while a missing one is still reported at load; the content
// check reads every pending clip at once.
TEST_F(ClipTest, AFileIsReadWhenItsClipIsFirstAskedAbout) {
    writeFile("sounds/eight_bit.wav", wavBytes(1, kRate, 8, std::string(800, char(200))));
    AudioClipRef broken = AudioClip::load("sounds/eight_bit.wav");
    AudioClip::load("sounds/gone.wav");
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(Log::containsError("AUDIO: sounds/gone.wav: no such file"));
    EXPECT_TRUE(broken->empty());
    EXPECT_EQ(errorLines(), 2);
    EXPECT_TRUE(Log::containsError("AUDIO: sounds/eight_bit.wav: not 16-bit PCM"));
    EXPECT_FLOAT_EQ(broken->length(), 0.0f);
    EXPECT_EQ(errorLines(), 2) << "read once";

    // Played before it was ever measured: the source reads it and it sounds whole.
    AudioClipRef late = clip("late", 0.5);
    AudioSource* source = speaker(late);
    source->play();
    frame();
    ASSERT_EQ(recorder->voices().size(), 1u);
    EXPECT_EQ(late->frameCount(), std::size_t(kRate / 2));

    freshRun();
    Log::clear();
    writeFile("sounds/three.wav", wavBytes(3, kRate, 16, pcm16(std::vector<std::int16_t>(300, 5))));
    AudioClip::load("sounds/three.wav");
    AudioClipRef fine = clip("fine", 0.25);
    EXPECT_EQ(errorLines(), 0);
    AudioClip::readAllPending();
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(Log::containsError("AUDIO: sounds/three.wav: 3 channels"));
    EXPECT_EQ(fine->frameCount(), std::size_t(kRate / 4));
    EXPECT_EQ(errorLines(), 1);
}

// An output that reads samples, as OpenAL does: it notes what each start was given.
class SampleReadingDevice final : public AudioDevice {
  public:
    struct Start {
        std::string clip;
        std::size_t samples;
        float offset;
    };
    std::vector<Start> starts;

    const char* name() const override { return "reading"; }
    VoiceId startVoice(const AudioClip& clip, const VoiceSettings&, float offset) override {
        starts.push_back({clip.name(), clip.samples().size(), offset});
        return VoiceId(starts.size());
    }
    void updateVoice(VoiceId, const VoiceSettings&) override {}
    void stopVoice(VoiceId) override {}
    void setListener(const ListenerSettings&) override {}
};

// The header alone times a clip: an output that never reads samples (null, recording) never has
// them read, and one that does gets the voice once they are in, where its timing has got to, while
// the source reads the same as on any other output.
TEST_F(ClipTest, SamplesAreReadOnlyForAnOutputThatPlaysThem) {
    AudioClipRef tune = clip("tune", 0.5, 2);
    EXPECT_FALSE(tune->samplesReady());
    EXPECT_EQ(tune->channels(), 2);
    EXPECT_EQ(tune->frameCount(), std::size_t(kRate / 2));
    AudioSource* heard = speaker(tune);
    heard->play();
    frames(3);
    EXPECT_EQ(recorder->startsOf("tune"), 1);
    EXPECT_FALSE(tune->samplesReady()) << "the recording output never reads them";

    auto owned = std::make_unique<SampleReadingDevice>();
    SampleReadingDevice* reading = owned.get();
    Audio::useDevice(std::move(owned));
    AudioClipRef late = clip("late", 0.25);
    AudioSource* source = speaker(late, "Late");
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(reading->starts.empty()) << "the new clip and the tune carried over wait for their samples";
    AudioClip::finishReading();
    frame();
    ASSERT_EQ(reading->starts.size(), 2u);
    EXPECT_EQ(reading->starts[0].clip, "tune");
    EXPECT_EQ(reading->starts[0].samples, std::size_t(kRate));
    EXPECT_FLOAT_EQ(reading->starts[0].offset, heard->time());
    EXPECT_EQ(reading->starts[1].clip, "late");
    EXPECT_EQ(reading->starts[1].samples, std::size_t(kRate / 4));
    EXPECT_FLOAT_EQ(reading->starts[1].offset, source->time());
    // Its end comes as its length says (counted from the frame after the play), whenever its
    // samples came in.
    run(0.25 - 2 * kDt);
    EXPECT_TRUE(source->isPlaying());
    frame();
    EXPECT_FALSE(source->isPlaying());

    // Stopped before its samples are in: the output never hears of it.
    AudioClipRef brief = clip("brief", 0.25);
    source->clip = brief;
    source->play();
    source->stop();
    AudioClip::finishReading();
    frame();
    EXPECT_EQ(reading->starts.size(), 2u);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(ClipTest, ClipMadeInCodeKeepsWholeFrames) {
    // 2001 samples in two channels make 1000 whole frames; the odd one left over is dropped. At
    // 1000 Hz that is exactly 1 s.
    AudioClipRef stereo = AudioClip::fromSamples("beep", 2, 1000, std::vector<std::int16_t>(2001, 9));
    EXPECT_EQ(stereo->frameCount(), 1000u);
    EXPECT_FLOAT_EQ(stereo->length(), 1.0f);
    EXPECT_TRUE(stereo->path().empty());

    // 600 samples divide evenly into six channels, so the channel count is the only reason to
    // refuse them.
    AudioClipRef bad = AudioClip::fromSamples("many", 6, 1000, std::vector<std::int16_t>(600, 9));
    EXPECT_TRUE(bad->empty());
    EXPECT_TRUE(Log::containsError("AUDIO: clip many: 6 channels"));
}

struct FieldCase {
    Json value;
    const char* clipName;  // nullptr: no clip
    const char* error;     // part of the decode error, "" when fine
};

TEST_F(ClipTest, SceneFieldNamesAClipByPath) {
    clip("engine", 0.2);
    AudioSource* source = speaker(nullptr);
    const FieldInfo* field = TypeRegistry::of<AudioSource>()->findField("clip");
    ASSERT_NE(field, nullptr);
    const FieldCase cases[] = {
        {"sounds/engine.wav", "engine", ""},
        {nullptr, nullptr, ""},
        {"", nullptr, ""},
        {5, nullptr, "expected a sound path"},
        {Json::array({"sounds/engine.wav"}), nullptr, "expected a sound path"},
        {"../sounds/engine.wav", nullptr, "not a path under the content folder"},
        {"/tmp/engine.wav", nullptr, "not a path under the content folder"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Starting from a clip that is already set shows that null and failed decodes clear the
        // field instead of leaving the old value.
        source->clip = AudioClip::fromSamples("stale", 1, 1000, std::vector<std::int16_t>(10, 1));
        DecodeContext ctx;
        ctx.contentRoot = root.string();
        // Decoding reports trouble through the returned text, and an empty text means success.
        // Nothing goes to the log, which the last check of this test relies on.
        const std::string error = field->decode(*source, c.value, ctx);
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        if (c.clipName) {
            ASSERT_TRUE(source->clip);
            EXPECT_EQ(source->clip->name(), c.clipName);
        } else {
            EXPECT_FALSE(source->clip);
        }
    }
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(ClipTest, SceneFieldReadsFromTheContextsContentFolder) {
    clip("a", 0.1);
    // The same relative path exists under both folders with different lengths, 0.1 s and 4000 /
    // 8000 = 0.5 s, so the length tells which file was read.
    const std::filesystem::path other = root / "other";
    std::filesystem::create_directories(other / "sounds");
    std::ofstream(other / "sounds/a.wav", std::ios::binary)
        << wavBytes(1, kRate, 16, pcm16(std::vector<std::int16_t>(kRate / 2, 3)));

    AudioClipRef fromOther;
    DecodeContext ctx;
    ctx.contentRoot = other.string();
    EXPECT_EQ(decodeValue(Json("sounds/a.wav"), fromOther, ctx), "");
    ASSERT_TRUE(fromOther);
    EXPECT_FLOAT_EQ(fromOther->length(), 0.5f);
    // Decoding from the other folder must not replace what the normal content folder gives for
    // this path.
    EXPECT_FLOAT_EQ(AudioClip::load("sounds/a.wav")->length(), 0.1f);

    // Scene files are written back with the same path; clips made in code have none to write.
    EXPECT_EQ(encodeValue(fromOther), Json("sounds/a.wav"));
    // An empty reference is written as null, the same value that decodes to no clip.
    EXPECT_TRUE(encodeValue(AudioClipRef()).is_null());
    EXPECT_TRUE(encodeValue(AudioClip::fromSamples("x", 1, 100, {1, 2})).is_null());
}

TEST_F(ClipTest, ListOfClipsDecodesEachItem) {
    clip("one", 0.1);
    clip("two", 0.1);
    std::vector<AudioClipRef> list;
    DecodeContext ctx;
    ctx.contentRoot = root.string();
    // A null item keeps its place as an empty reference, so later items do not move up.
    EXPECT_EQ(decodeValue(Json::array({"sounds/one.wav", nullptr, "sounds/two.wav"}), list, ctx), "");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name(), "one");
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(list[2]->name(), "two");
    // Items are numbered from zero, so the bad value 3 is item 1.
    EXPECT_NE(decodeValue(Json::array({"sounds/one.wav", 3}), list, ctx).find("item 1"), std::string::npos);
}

}  // namespace
}  // namespace sky::test

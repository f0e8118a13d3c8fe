/*
 * Loads sounds by path into shared clips and puts off reading their samples until something needs
 * them. Loading reads only the header, so a clip's timing can be known early; samples then arrive
 * either through a background request or through a blocking read on first access, and both end in
 * takeSamples. A non-empty file_ means the samples are still to be read, and clearing it settles
 * the clip for good, even after a failure. Files that cannot be used become silent clips with a
 * logged error.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <unordered_map>

#include "engine/audio/ClipReader.h"
#include "engine/audio/WavFile.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Log.h"

namespace sky {
namespace {

struct ClipCache {
    std::unordered_map<std::string, AudioClipRef> byFile;
    // Clearing the cache leaves this counter alone, so an id is not handed out again to a later
    // clip.
    std::uint64_t nextId = 1;
};

ClipCache& cache() {
    // Never destroyed: sources torn down at exit may still hold clips.
    static ClipCache* c = new ClipCache();
    return *c;
}

// Scene files are outside input: a clip path stays inside the content folder.
bool isContentPath(std::string_view path) {
    return ContentRoot::isSafeRelative(path);
}

}  // namespace

// Members initialise in the order the class declares them, so frames_ must stay declared before
// samples_: it measures the vector that samples_ then moves from.
AudioClip::AudioClip(std::string name, std::string path, int channels, int frequency,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      path_(std::move(path)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? samples.size() / std::size_t(channels) : 0),
      samples_(std::move(samples)),
      id_(cache().nextId++) {}

AudioClipRef AudioClip::load(std::string_view path, std::string_view contentRoot) {
    const std::filesystem::path root =
        contentRoot.empty() ? ContentRoot::get() : std::filesystem::path(contentRoot);
    // Normalising gives "sounds/./click.wav" and "sounds/click.wav" the same key, hence the same
    // clip.
    const std::string file = (root / path).lexically_normal().string();
    if (auto it = cache().byFile.find(file); it != cache().byFile.end()) return it->second;

    std::string error;
    std::error_code ignored;
    if (!isContentPath(path))
        error = "not a path under the content folder";
    else if (!std::filesystem::is_regular_file(file, ignored))
        error = "no such file";
    if (!error.empty()) Log::error("AUDIO: " + std::string(path) + ": " + error + "; it plays as silence");
    AudioClipRef clip(
        new AudioClip(std::filesystem::path(path).stem().string(), std::string(path), 0, 0, {}));
    if (error.empty()) {
        clip->file_ = file;
        WavInfo info;
        // If the header cannot be read, the timing is left open and takeSamples fills it in from
        // the full read.
        clip->infoKnown_ = readWavInfo(file, info);
        clip->channels_ = info.channels;
        clip->frequency_ = info.frequency;
        clip->frames_ = info.frames;
    }
    // Failed paths are cached too, so a missing file is reported once per cache lifetime rather
    // than at every load.
    cache().byFile.emplace(file, clip);
    return clip;
}

void AudioClip::readFile() const {
    // A background read is already under way, so wait for it instead of reading twice. If it
    // delivered, file_ is now empty; otherwise the file is read here.
    if (requested_) {
        ClipReader::get().finishAll();
        if (file_.empty()) return;
    }
    WavData wav;
    std::string error;
    if (!readWav16(file_, wav, error)) wav = {};
    takeSamples(wav.channels, wav.frequency, std::move(wav.samples), error);
}

void AudioClip::takeSamples(int channels, int frequency, std::vector<std::int16_t> samples,
                            const std::string& error) const {
    if (file_.empty()) return;  // read already, by a wait that came first
    if (!error.empty()) {
        Log::error("AUDIO: " + path_ + ": " + error + "; it plays as silence");
        channels = frequency = 0;
        samples.clear();
    }
    // Done on failure as well, so a broken file is not read again at each access.
    file_.clear();
    file_.shrink_to_fit();
    requested_ = false;
    // What the header said stays the clip's timing, even when the samples behind it prove unreadable
    // (its voices then run silent for that long).
    if (!infoKnown_) {
        channels_ = channels;
        frequency_ = frequency;
        // Frames count one sample per channel: 88,200 stereo samples make 44,100 frames.
        frames_ = channels > 0 ? samples.size() / std::size_t(channels) : 0;
        infoKnown_ = true;
    }
    samples_ = std::move(samples);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (!file_.empty()) readFile();
    return samples_;
}

void AudioClip::requestSamples() const {
    if (file_.empty() || requested_) return;
    requested_ = true;
    // shared_from_this needs a clip already owned by a shared pointer, which both load and
    // fromSamples ensure.
    ClipReader::get().request(shared_from_this(), file_);
}

void AudioClip::readAllPending() {
    // Covers cached clips whether or not they were requested, whereas finishReading waits only for
    // reads already asked for.
    for (const auto& [file, clip] : cache().byFile) clip->samples();
}

void AudioClip::finishReading() {
    ClipReader::get().finishAll();
}

AudioClipRef AudioClip::fromSamples(std::string name, int channels, int frequency,
                                    std::vector<std::int16_t> samples) {
    if (channels != 1 && channels != 2) {
        Log::error("AUDIO: clip " + name + ": " + std::to_string(channels) +
                   " channels; only mono and stereo are played");
        channels = 0;
        samples.clear();
    }
    if (frequency <= 0) samples.clear();
    // Drops a trailing partial frame: 5 stereo samples become 4. The channel check also avoids a
    // division by zero for refused clips.
    if (channels > 0) samples.resize(samples.size() - samples.size() % std::size_t(channels));
    return AudioClipRef(new AudioClip(std::move(name), {}, channels, frequency, std::move(samples)));
}

void AudioClip::clearCache() {
    // Reads asked for in the last run land now, not in the middle of the next one.
    ClipReader::get().finishAll();
    // Clips still held elsewhere live on, but loading the same path again makes a new clip with a
    // new id.
    cache().byFile.clear();
}
void AudioClip::setContentRoot(std::string folder) {
    ContentRoot::set(folder);
}
std::string AudioClip::contentRoot() {
    return ContentRoot::get().string();
}

std::string decodeValue(const Json& j, AudioClipRef& out, DecodeContext& ctx) {
    // Reset first, so a rejected value leaves no old clip behind. Null and an empty string both
    // mean no clip; a missing file still decodes, as a silent clip.
    out.reset();
    if (j.is_null()) return {};
    if (!j.is_string()) return "expected a sound path such as \"sounds/click.wav\", or null";
    const std::string path = j.get<std::string>();
    if (path.empty()) return {};
    if (!isContentPath(path)) return "\"" + path + "\" is not a path under the content folder";
    out = AudioClip::load(path, ctx.contentRoot);
    return {};
}

Json encodeValue(const AudioClipRef& clip) {
    // Clips built from samples have no path, so they are written as null.
    if (!clip || clip->path().empty()) return nullptr;
    return clip->path();
}

}  // namespace sky

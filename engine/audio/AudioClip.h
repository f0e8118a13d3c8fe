#pragma once
// A sound: 16-bit PCM samples, mono or stereo, at any rate. Clips read from files are loaded once per
// path and shared; a file that is missing or unreadable gives one error line and an empty clip, which
// every player treats as silence. A scene names many clips it may never play, so a file's samples are
// not read when the scene loads: the load reads the header alone (format and length, so playing and
// timing a clip never waits on the disk), and an output that needs the samples asks for them when
// the clip is first played; they are read on a thread of their own and the voice starts once they
// are in (a few milliseconds later), at the place its timing has reached. A file whose header is not
// plain PCM is read whole when first asked about, and its problem reported then; a missing file is
// still reported at load.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace sky {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
  public:
    /// The clip at `path` under the content folder (`contentRoot`, or the default folder when empty),
    /// e.g. "sounds/click.wav". Never null: a failed load is an empty clip, logged once per path.
    static std::shared_ptr<AudioClip> load(std::string_view path, std::string_view contentRoot = {});
    /// A clip made in code; `samples` holds `channels` interleaved values per frame.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int frequency,
                                                  std::vector<std::int16_t> samples);
    /// Forgets every loaded clip (application start); clips still held elsewhere stay valid.
    static void clearCache();
    /// Reads every named clip not read yet, so their problems are logged now (the content check).
    static void readAllPending();
    /// Waits for the samples asked for so far and hands them to their clips (tests, the check).
    static void finishReading();
    /// Folder that paths are relative to when no other is given: the one ContentRoot.
    static void setContentRoot(std::string folder);
    static std::string contentRoot();

    /// The file name without folder and extension ("click").
    const std::string& name() const { return name_; }
    /// The path it was loaded from, as given ("sounds/click.wav"); empty for clips made in code.
    const std::string& path() const { return path_; }
    int channels() const { return known().channels_; }
    /// Sample frames per second.
    int frequency() const { return known().frequency_; }
    std::size_t frameCount() const { return known().frames_; }
    /// Seconds at pitch 1.
    float length() const { return frequency() > 0 ? float(double(frameCount()) / frequency_) : 0.0f; }
    bool empty() const { return frameCount() == 0; }
    /// The samples; read now (or waited for, when asked for already) if they are not in yet.
    const std::vector<std::int16_t>& samples() const;
    /// The samples are in: samples() will not touch the disk.
    bool samplesReady() const { return file_.empty(); }
    /// Has the samples read in the background, unless they are in or asked for already.
    void requestSamples() const;
    /// Unique for the run; devices key their uploaded copies by it.
    std::uint64_t id() const { return id_; }

  private:
    AudioClip(std::string name, std::string path, int channels, int frequency,
              std::vector<std::int16_t> samples);
    friend class ClipReader;
    /// The clip with its format and length, read whole from `file_` if its header did not tell them.
    const AudioClip& known() const {
        if (!infoKnown_) readFile();
        return *this;
    }
    void readFile() const;
    /// The samples of `file_` as read (`error` empty) or the reason they could not be.
    void takeSamples(int channels, int frequency, std::vector<std::int16_t> samples,
                     const std::string& error) const;

    std::string name_;
    std::string path_;
    // Until the samples are read: the file they come from. What it holds is filled in by reading.
    mutable std::string file_;
    mutable bool infoKnown_ = true;   // format and length, from the header or the samples
    mutable bool requested_ = false;  // the reader has the file
    mutable int channels_ = 0;
    mutable int frequency_ = 0;
    mutable std::size_t frames_ = 0;
    mutable std::vector<std::int16_t> samples_;
    std::uint64_t id_ = 0;
};

/// How scene fields hold a clip: null when none is set.
using AudioClipRef = std::shared_ptr<AudioClip>;

/// Scene files name a clip by its path under the content folder ("sounds/click.wav"), or null.
std::string decodeValue(const Json& j, AudioClipRef& out, DecodeContext& ctx);
Json encodeValue(const AudioClipRef& clip);

}  // namespace sky

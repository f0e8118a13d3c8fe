#pragma once
// A sound: 16-bit PCM samples, mono or stereo, at any rate. Clips read from files are loaded once per
// path and shared; a file that is missing or unreadable gives one error line and an empty clip, which
// every player treats as silence.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace sky {

class AudioClip {
  public:
    /// The clip at `path` under the content folder (`contentRoot`, or the default folder when empty),
    /// e.g. "sounds/click.wav". Never null: a failed load is an empty clip, logged once per path.
    static std::shared_ptr<AudioClip> load(std::string_view path, std::string_view contentRoot = {});
    /// A clip made in code; `samples` holds `channels` interleaved values per frame.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, int channels, int frequency,
                                                  std::vector<std::int16_t> samples);
    /// Forgets every loaded clip (application start); clips still held elsewhere stay valid.
    static void clearCache();
    /// Folder that paths are relative to when no other is given: the one ContentRoot.
    static void setContentRoot(std::string folder);
    static std::string contentRoot();

    /// The file name without folder and extension ("click").
    const std::string& name() const { return name_; }
    /// The path it was loaded from, as given ("sounds/click.wav"); empty for clips made in code.
    const std::string& path() const { return path_; }
    int channels() const { return channels_; }
    /// Sample frames per second.
    int frequency() const { return frequency_; }
    std::size_t frameCount() const { return channels_ > 0 ? samples_.size() / std::size_t(channels_) : 0; }
    /// Seconds at pitch 1.
    float length() const { return frequency_ > 0 ? float(double(frameCount()) / frequency_) : 0.0f; }
    bool empty() const { return frameCount() == 0; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    /// Unique for the run; devices key their uploaded copies by it.
    std::uint64_t id() const { return id_; }

  private:
    AudioClip(std::string name, std::string path, int channels, int frequency,
              std::vector<std::int16_t> samples);

    std::string name_;
    std::string path_;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<std::int16_t> samples_;
    std::uint64_t id_ = 0;
};

/// How scene fields hold a clip: null when none is set.
using AudioClipRef = std::shared_ptr<AudioClip>;

/// Scene files name a clip by its path under the content folder ("sounds/click.wav"), or null.
std::string decodeValue(const Json& j, AudioClipRef& out, DecodeContext& ctx);
Json encodeValue(const AudioClipRef& clip);

}  // namespace sky

#pragma once
// Reads clips' samples off the main thread (module-private). A play asks for a clip's samples; the
// file is read on the reader's own thread and handed to the clip at the end of a later frame
// (collect), so a frame never waits on the disk. Only the file name crosses to the thread, and only
// the read samples come back, under the lock: the thread never touches a clip.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/WavFile.h"

namespace sky {

class AudioClip;

class ClipReader {
  public:
    /// The one reader; never destroyed (its thread waits for work until the program ends).
    static ClipReader& get();

    /// Queues the clip's file; its samples arrive at a later collect().
    void request(std::shared_ptr<const AudioClip> clip, std::string file);
    /// Main thread: hands every finished read to its clip (and logs what failed).
    void collect();
    /// Waits for every queued read, then collects.
    void finishAll();

  private:
    struct Job {
        std::shared_ptr<const AudioClip> clip;
        std::string file;
        WavData data;
        std::string error;
        bool ok = false;
    };

    ClipReader() = default;
    void run();
    static void read(Job& job);
    /// Main thread: hands a finished read to its clip.
    static void deliver(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queued_;
    std::vector<Job> done_;
    bool busy_ = false;
    std::atomic<bool> finished_{false};  // done_ holds reads: collect() takes the lock only then
    std::thread thread_;
};

}  // namespace sky

/*
 * Reads sound files on one background thread and gives the results back on the main thread. A job
 * moves from queued_ through run() to done_, and collect() delivers it; both lists and busy_ are
 * guarded by mutex_. Without thread support, request() reads and delivers before it returns.
 */
#include "engine/audio/ClipReader.h"

#include "engine/audio/AudioClip.h"

namespace sky {
namespace {

// A browser build without threads reads at the request, as before.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreaded = false;
#else
constexpr bool kThreaded = true;
#endif

}  // namespace

ClipReader& ClipReader::get() {
    static ClipReader* reader = new ClipReader();
    return *reader;
}

void ClipReader::read(Job& job) {
    job.ok = readWav16(job.file, job.data, job.error);
}

void ClipReader::deliver(Job& job) {
    job.clip->takeSamples(job.data.channels, job.data.frequency, std::move(job.data.samples),
                          job.ok ? std::string() : job.error);
}

void ClipReader::request(std::shared_ptr<const AudioClip> clip, std::string file) {
    Job job{std::move(clip), std::move(file), {}, {}, false};
    if constexpr (!kThreaded) {
        read(job);
        deliver(job);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(job));
        // The thread starts with the first request, under the lock.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ClipReader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queued_.empty(); });
        Job job = std::move(queued_.front());
        queued_.pop_front();
        // Set before unlocking, or finishAll() could see an empty queue while a file is still
        // being read.
        busy_ = true;
        lock.unlock();
        read(job);
        lock.lock();
        // Moving the job takes its clip reference along, so this thread is never the one to
        // release the clip.
        done_.push_back(std::move(job));
        finished_.store(true, std::memory_order_release);
        busy_ = false;
        idle_.notify_all();
    }
}

void ClipReader::collect() {
    if (!finished_.load(std::memory_order_acquire)) return;
    std::vector<Job> finished;
    {
        const std::lock_guard lock(mutex_);
        // Swapping lets delivery run without the lock, so the reader is not held up.
        finished.swap(done_);
        finished_.store(false, std::memory_order_relaxed);
    }
    for (Job& job : finished) deliver(job);
}

void ClipReader::finishAll() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
    }
    collect();
}

}  // namespace sky

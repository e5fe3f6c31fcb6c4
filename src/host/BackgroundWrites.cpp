#include "host/BackgroundWrites.h"

#include <utility>

#include "host/Host.h"

#ifndef __EMSCRIPTEN__
#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace host::background_writes {

#ifdef __EMSCRIPTEN__

// One thread in the browser: the write is made before the call returns (the page's flush of the data folder
// follows each one).
void submit(Work work, Finished finished) {
    work();
    finished();
}

void deliverFinished() {}

void waitUntilWritten() {}

void drain() {}

#else

namespace {

// The writer thread and its queue; the thread starts with the first write.
class Writer {
public:
    void submit(Work work, Finished finished) {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { writeAll(); });
            queued_.push_back({std::move(work), std::move(finished)});
        }
        wake_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queued_.empty() && !writing_; });
    }

    // The `finished` of the writes done so far, oldest first.
    std::vector<Finished> takeFinished() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    struct Write {
        Work work;
        Finished finished;
    };

    // A stop signal is the frame's to see (the run pauses and saves); here it would only cut a write short.
    static void keepSignalsForTheFrame() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
    }

    void writeAll() {
        keepSignalsForTheFrame();
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queued_.empty(); });
            Write write = std::move(queued_.front());
            queued_.pop_front();
            writing_ = true;
            lock.unlock();
            write.work();
            lock.lock();
            writing_ = false;
            done_.push_back(std::move(write.finished));
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;  // a write queued
    std::condition_variable idle_;  // a write done
    std::deque<Write> queued_;
    std::vector<Finished> done_;
    bool writing_ = false;
    std::thread thread_;
};

// Never destroyed: the owners of writes wait for theirs as they go, some during the static destruction at the
// process's end, and every way the game ends waits for the queue before that.
Writer& writer() {
    static auto* w = new Writer;
    return *w;
}

void run(std::vector<Finished> finished) {
    for (Finished& f : finished) f();
}

}  // namespace

void submit(Work work, Finished finished) {
    if (!Host::exists()) {
        drain();  // after what is queued already: the order holds across the two ways
        work();
        finished();
        return;
    }
    writer().submit(std::move(work), std::move(finished));
}

void deliverFinished() { run(writer().takeFinished()); }

void waitUntilWritten() { writer().waitUntilIdle(); }

void drain() {
    waitUntilWritten();
    deliverFinished();
}

#endif

}  // namespace host::background_writes

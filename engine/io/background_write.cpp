#include "engine/io/background_write.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/atomic_write.h"
#include "engine/io/file_system.h"

namespace seaside {

// The one worker thread: a queue of writes linked through the writes themselves, so queueing
// allocates nothing. Lives until static destruction, which finishes the queue before joining.
class BackgroundWriter {
public:
    static BackgroundWriter& Instance() {
        static BackgroundWriter writer;
        return writer;
    }

    ~BackgroundWriter() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Enqueue(BackgroundWrite& write) {
        {
            std::lock_guard lock(_mutex);
            write._done.store(false, std::memory_order_release);
            write._next = nullptr;
            if (_tail) {
                _tail->_next = &write;
            } else {
                _head = &write;
            }
            _tail = &write;
            // The thread starts with the first write; the lock keeps two callers from both
            // starting it.
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _wake.notify_all();
    }

    void WaitFor(const BackgroundWrite& write) {
        std::unique_lock lock(_mutex);
        _finished.wait(lock, [&] { return write.IsDone(); });
    }

private:
    BackgroundWriter() = default;

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _head || _stopping; });
            // The queue is tested before the stop flag matters, so writes still queued at shutdown
            // are carried out.
            if (!_head) return;  // stopping with an empty queue
            BackgroundWrite& write = *_head;
            // The write is unlinked before the lock is released, so Enqueue can append during the
            // disk work without linking to a write that is already taken.
            _head = write._next;
            if (!_head) _tail = nullptr;
            lock.unlock();
            const bool ok = Perform(write);
            lock.lock();
            // Completion is published under the lock: a waiter can only return (and destroy the
            // write) after this thread has stopped touching it.
            write._succeeded.store(ok, std::memory_order_release);
            // Set last, because a waiter that sees it may read the result or destroy the write.
            write._done.store(true, std::memory_order_release);
            _finished.notify_all();
        }
    }

    static bool Perform(BackgroundWrite& write) {
        // Pieces are joined here, on the worker, to spare the caller the copying. Sizes are summed
        // first so the text is allocated once: pieces of 3 and 4 bytes reserve 7.
        if (!write._pieces.empty()) {
            std::size_t size = 0;
            for (const auto& piece : write._pieces) size += piece->size();
            write._text.clear();
            write._text.reserve(size);
            for (const auto& piece : write._pieces) write._text += *piece;
            write._pieces.clear();
        }
        const IoStatus status = WriteFileAtomically(*write._fileSystem, write._path, write._text);
        if (!status) Log::Error("Background write of " + write._path + " failed: " + status.error);
        return status.ok;
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::thread _thread;
    BackgroundWrite* _head = nullptr;
    BackgroundWrite* _tail = nullptr;
    bool _stopping = false;
};

BackgroundWrite::~BackgroundWrite() {
    Wait();
}

void BackgroundWrite::Start(const std::string& path, std::string text) {
    // Must come before the text is replaced, since the worker may still be reading the old one.
    WaitForPrevious(path);
    _text = std::move(text);
    Queue(path);
}

void BackgroundWrite::Start(const std::string& path, const TextPieces& pieces) {
    WaitForPrevious(path);
    _pieces = pieces;  // into the list kept from the last write: no allocation once it is large enough
    Queue(path);
}

void BackgroundWrite::WaitForPrevious(const std::string& path) const {
    if (IsDone()) return;
    Log::Warning("Background write of " + path + " started while the previous one is running; waiting for it");
    Wait();
}

void BackgroundWrite::Queue(const std::string& path) {
    _path = path;
    // The file system is chosen when the write is queued, so a later change of the current one
    // does not affect it.
    _fileSystem = &CurrentFileSystem();
    BackgroundWriter::Instance().Enqueue(*this);
}

void BackgroundWrite::Wait() const {
    if (IsDone()) return;
    BackgroundWriter::Instance().WaitFor(*this);
}

}  // namespace seaside

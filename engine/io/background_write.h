#pragma once
// Writing a finished text to a file off the main thread.
//
//   BackgroundWrite _write;                          // owned by the caller, reused for every write
//   _write.Start(path, std::move(text));             // returns at once
//   co_await WaitFor(_write);                        // in a routine: resumes once IsDone()
//   if (!_write.Succeeded()) ...                     // the failure was logged already
//
// The write is atomic (atomic_write.h). All writes of the process run one after another on a
// single worker thread that is started on first use. The object must outlive its write; its
// destructor waits for a write in flight. Starting costs the main thread no allocation beyond the
// text that is moved in (the path is copied into storage that is kept between writes).
//
// A text kept in pieces (a document whose parts are serialised only when they change) is handed
// over as shared, immutable pieces; the worker joins them, so the caller never builds the whole.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace seaside {

class FileSystem;

class BackgroundWrite {
public:
    using TextPieces = std::vector<std::shared_ptr<const std::string>>;

    BackgroundWrite() = default;
    ~BackgroundWrite();
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;

    // Queues the write with the current file system. If this object's previous write is still
    // running, that is a caller's mistake: it is logged and waited for first, so writes of one
    // object land in the order they were started.
    void Start(const std::string& path, std::string text);
    // The same for the text made of `pieces` in order (none of them may be null). The pieces are
    // shared until the write is done; the list is copied into one this object keeps.
    void Start(const std::string& path, const TextPieces& pieces);

    // True when no write of this object is queued or running.
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Whether the last finished write succeeded; false before the first write.
    bool Succeeded() const { return _succeeded.load(std::memory_order_acquire); }
    // Blocks until IsDone().
    void Wait() const;

private:
    friend class BackgroundWriter;

    void WaitForPrevious(const std::string& path) const;
    void Queue(const std::string& path);

    std::string _path;
    std::string _text;
    TextPieces _pieces;  // joined into _text by the worker
    FileSystem* _fileSystem = nullptr;
    BackgroundWrite* _next = nullptr;  // queue link, owned by the worker while queued
    std::atomic<bool> _done{true};
    std::atomic<bool> _succeeded{false};
};

}  // namespace seaside

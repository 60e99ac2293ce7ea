#pragma once
// File systems for tests: forward to the real one, but can stop at a chosen step or hold a write.
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/file_system.h"

namespace seaside::test {

// Forwards everything to the POSIX file system.
class ForwardingFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override { return _real.Exists(path); }
    IoStatus ReadAll(const std::string& path, std::string& text) override {
        return _real.ReadAll(path, text);
    }
    IoStatus OpenForWriting(const std::string& path, Handle& handle) override {
        return _real.OpenForWriting(path, handle);
    }
    IoStatus WriteAll(Handle handle, std::string_view data) override { return _real.WriteAll(handle, data); }
    IoStatus Sync(Handle handle) override { return _real.Sync(handle); }
    IoStatus Close(Handle handle) override { return _real.Close(handle); }
    IoStatus Rename(const std::string& from, const std::string& to) override {
        return _real.Rename(from, to);
    }
    IoStatus SyncDirectory(const std::string& directory) override { return _real.SyncDirectory(directory); }
    IoStatus Remove(const std::string& path) override { return _real.Remove(path); }
    IoStatus CreateDirectories(const std::string& path) override { return _real.CreateDirectories(path); }
    IoStatus ListDirectory(const std::string& directory, std::vector<std::string>& names) override {
        return _real.ListDirectory(directory, names);
    }

protected:
    PosixFileSystem _real;
};

// The steps of an atomic write, in order, as places where it can be cut off.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder, None };

inline const char* Name(WriteStep step) {
    switch (step) {
        case WriteStep::Open:
            return "Open";
        case WriteStep::Write:
            return "Write";
        case WriteStep::Sync:
            return "Sync";
        case WriteStep::Close:
            return "Close";
        case WriteStep::Rename:
            return "Rename";
        case WriteStep::SyncFolder:
            return "SyncFolder";
        case WriteStep::None:
            return "None";
    }
    return "?";
}

// Cuts a write off at one step.
//   Crash: the process dies as the step begins (a write gets half its data out first); nothing
//          afterwards reaches the disk, not even the writer's clean-up.
//   Fail:  the step reports an error and has no effect; later steps work normally.
class InterruptingFileSystem : public ForwardingFileSystem {
public:
    enum class Mode { Crash, Fail };

    InterruptingFileSystem(WriteStep step, Mode mode) : _step(step), _mode(mode) {}
    ~InterruptingFileSystem() override {
        for (Handle handle : _open) _real.Close(handle);  // the dead process's files, closed by the system
    }

    IoStatus OpenForWriting(const std::string& path, Handle& handle) override {
        if (IoStatus s = Enter(WriteStep::Open); !s) return s;
        IoStatus s = _real.OpenForWriting(path, handle);
        if (s) _open.insert(handle);
        return s;
    }
    IoStatus WriteAll(Handle handle, std::string_view data) override {
        if (_step == WriteStep::Write && _mode == Mode::Crash && !_dead) {
            _real.WriteAll(handle, data.substr(0, data.size() / 2));
        }
        if (IoStatus s = Enter(WriteStep::Write); !s) return s;
        return _real.WriteAll(handle, data);
    }
    IoStatus Sync(Handle handle) override {
        if (IoStatus s = Enter(WriteStep::Sync); !s) return s;
        return _real.Sync(handle);
    }
    IoStatus Close(Handle handle) override {
        if (IoStatus s = Enter(WriteStep::Close); !s) return s;
        _open.erase(handle);
        return _real.Close(handle);
    }
    IoStatus Rename(const std::string& from, const std::string& to) override {
        if (IoStatus s = Enter(WriteStep::Rename); !s) return s;
        return _real.Rename(from, to);
    }
    IoStatus SyncDirectory(const std::string& directory) override {
        if (IoStatus s = Enter(WriteStep::SyncFolder); !s) return s;
        return _real.SyncDirectory(directory);
    }
    IoStatus Remove(const std::string& path) override {
        if (_dead) return Dead();
        return _real.Remove(path);
    }

    bool Interrupted() const { return _interrupted; }

private:
    IoStatus Enter(WriteStep step) {
        if (_dead) return Dead();
        if (step != _step) return IoStatus::Ok();
        _interrupted = true;
        if (_mode == Mode::Crash) {
            _dead = true;
            return Dead();
        }
        return IoStatus::Failure(std::string("injected failure at ") + Name(step));
    }
    static IoStatus Dead() { return IoStatus::Failure("process is gone"); }

    WriteStep _step;
    Mode _mode;
    bool _dead = false;
    bool _interrupted = false;
    std::set<Handle> _open;
};

// Holds every WriteAll until Release(); lets a test look at a write while it is in flight.
class BlockingFileSystem : public ForwardingFileSystem {
public:
    IoStatus WriteAll(Handle handle, std::string_view data) override {
        std::unique_lock lock(_mutex);
        _entered = true;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _released; });
        lock.unlock();
        return _real.WriteAll(handle, data);
    }

    void WaitUntilWriting() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _entered; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _released = false;
};

}  // namespace seaside::test

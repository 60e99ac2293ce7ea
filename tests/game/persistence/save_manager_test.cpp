// The save manager: download and put-back events, the dirty flag, the autosave loop with its one
// background write, and the immediate save on pause.
#include "game/persistence/save_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/time/time.h"
#include "save_test_world.h"

namespace seaside {
namespace {

// The real file system, with a gate that holds background writes of the save file before they
// start and a record of how many of them run at once.
class GatedFileSystem final : public FileSystem {
public:
    // The thread that builds the fixture is taken as the main thread. Enter() compares against it
    // later to tell immediate writes, which run on the caller's thread, from background ones.
    GatedFileSystem() : _mainThread(std::this_thread::get_id()) {}

    // Holds background writes that begin from now on; one that has already passed Enter() runs on
    // to its end. Tests therefore close the gate before they mark the state dirty.
    void CloseGate() {
        std::lock_guard lock(_mutex);
        _gateOpen = false;
    }
    // Lets a held write go on. Opening an open gate changes nothing, so TearDown can call this
    // whether or not the test closed it.
    void OpenGate() {
        {
            std::lock_guard lock(_mutex);
            _gateOpen = true;
        }
        // Notified after the inner block has released the mutex, so the woken writer can take it
        // at once.
        _changed.notify_all();
    }
    // Waits until a background write of the save file is held at the gate.
    bool WaitUntilHeld() {
        std::unique_lock lock(_mutex);
        // The ten-second limit turns a write that never comes into a false result instead of a
        // hanging test. The predicate also covers a write that was held before this call.
        return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _held > 0; });
    }
    // Counts immediate and background writes alike, so a result of 0 proves that no save was
    // attempted on either path.
    int Started() {
        std::lock_guard lock(_mutex);
        return _started;
    }
    // Counts renames of the save's temporary file, which is the step that puts a new save in
    // place.
    int Completed() {
        std::lock_guard lock(_mutex);
        return _completed;
    }
    int MostAtOnce() {
        std::lock_guard lock(_mutex);
        return _mostAtOnce;
    }

    // The write is counted, and possibly held, before the real open, so a held write has not yet
    // touched the disk.
    IoStatus OpenForWriting(const std::string& path, Handle& handle) override {
        if (IsSaveTemporary(path)) Enter();
        return _posix.OpenForWriting(path, handle);
    }
    // Treats the rename as the end of a write. _running falls only after the real rename has
    // returned, so a second write that opens its temporary before then raises MostAtOnce() to 2.
    // The count drops whatever status the rename gives.
    IoStatus Rename(const std::string& from, const std::string& to) override {
        IoStatus status = _posix.Rename(from, to);
        if (IsSaveTemporary(from)) {
            std::lock_guard lock(_mutex);
            --_running;
            ++_completed;
        }
        return status;
    }

    bool Exists(const std::string& path) override { return _posix.Exists(path); }
    IoStatus ReadAll(const std::string& path, std::string& text) override {
        return _posix.ReadAll(path, text);
    }
    IoStatus WriteAll(Handle handle, std::string_view data) override { return _posix.WriteAll(handle, data); }
    IoStatus Sync(Handle handle) override { return _posix.Sync(handle); }
    IoStatus Close(Handle handle) override { return _posix.Close(handle); }
    IoStatus SyncDirectory(const std::string& directory) override { return _posix.SyncDirectory(directory); }
    IoStatus Remove(const std::string& path) override { return _posix.Remove(path); }
    IoStatus CreateDirectories(const std::string& path) override { return _posix.CreateDirectories(path); }
    IoStatus ListDirectory(const std::string& directory, std::vector<std::string>& names) override {
        return _posix.ListDirectory(directory, names);
    }

private:
    // Matches by substring, so a temporary with something appended after "SaveData.tmp" counts
    // too, while the save file itself does not.
    static bool IsSaveTemporary(const std::string& path) {
        return path.find("/SaveData.tmp") != std::string::npos;
    }

    void Enter() {
        std::unique_lock lock(_mutex);
        ++_started;
        // The increment happens inside the comparison: with one write running, a second makes
        // _running 2 and the recorded maximum 2. The maximum never goes down again.
        _mostAtOnce = std::max(_mostAtOnce, ++_running);
        if (std::this_thread::get_id() == _mainThread) return;  // an immediate write is never held
        // Raised before the notification, so that WaitUntilHeld() sees a positive count when it
        // wakes.
        ++_held;
        _changed.notify_all();
        // Waiting gives up the mutex, so the test thread can still read the counters and open the
        // gate while the write is held.
        _changed.wait(lock, [&] { return _gateOpen; });
        --_held;
    }

    PosixFileSystem _posix;
    std::thread::id _mainThread;
    std::mutex _mutex;
    std::condition_variable _changed;
    // Open from the start: a test that never calls CloseGate() has its background writes run
    // unhindered.
    bool _gateOpen = true;
    int _held = 0;
    int _running = 0;
    int _started = 0;
    int _completed = 0;
    int _mostAtOnce = 0;
};

// A component that keeps a value under "counter" and notes the save manager's events.
class SavedCounter : public Component {
public:
    // Shared by all instances and kept between tests in the same process, which is why the
    // fixture's SetUp clears it.
    static inline std::vector<std::string> events;
    int value = 0;

    // Subscribing needs a live manager. CreatePersistence adds the SaveManager to the root before
    // its extra callback adds this component, so the manager is already there.
    void Awake() override {
        SaveManager::OnDownload.Subscribe(this, &SavedCounter::Downloaded);
        SaveManager::OnAfterDownload.Subscribe(this, &SavedCounter::AfterDownload);
        SaveManager::OnBeforeUpload.Subscribe(this, &SavedCounter::BeforeUpload);
        SaveManager::OnUpload.Subscribe(this, &SavedCounter::Upload);
    }
    // Unsubscribing works without a live manager, so it does not matter whether this component or
    // the manager is destroyed first.
    void OnDestroy() override {
        SaveManager::OnDownload.Unsubscribe(this, &SavedCounter::Downloaded);
        SaveManager::OnAfterDownload.Unsubscribe(this, &SavedCounter::AfterDownload);
        SaveManager::OnBeforeUpload.Unsubscribe(this, &SavedCounter::BeforeUpload);
        SaveManager::OnUpload.Unsubscribe(this, &SavedCounter::Upload);
    }

private:
    void Downloaded() {
        events.push_back("download");
        value = SaveManager::Download<int>("counter");
    }
    void AfterDownload() { events.push_back("afterDownload"); }
    void BeforeUpload() { events.push_back("beforeUpload"); }
    // Calls the same Upload that marks the state dirty when used outside a put-back; the first
    // test checks that a save still ends clean.
    void Upload() {
        events.push_back("upload");
        SaveManager::Upload("counter", value);
    }
};

class SaveManagerTest : public test::SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        SavedCounter::events.clear();
        Time::SetTimeScale(1);
    }
    // The gate must open before the base class tears down, because that waits for the background
    // write, and a write still held at the gate would never finish.
    void TearDown() override {
        _files.OpenGate();
        SaveWorldTest::TearDown();
        // The time scale is global and one test sets it to 0, so it is restored here for tests
        // that follow.
        Time::SetTimeScale(1);
    }

    // Builds the save store, the manager and one counter on the same object. The counter is handed
    // out through the captured pointer, and nothing is downloaded until the test steps the first
    // frame.
    SavedCounter* CreateWorld(bool autoSave, float interval = 1) {
        SavedCounter* counter = nullptr;
        CreatePersistence("1", test::SaveManagerSettings{autoSave, interval},
                          [&](GameObject& root) { counter = root.AddComponent<SavedCounter>(); });
        return counter;
    }
    // Gives -1 for a save without the key, a value that no test here stores, so it cannot pass for
    // a real result.
    int SavedCounterValue() const { return SaveJson().value("counter", -1); }
    // Lets a background write finish and the autosave loop see it.
    static void FinishBackgroundWrite() {
        InternalSaveHandler::WaitForBackgroundWrite();
        // The loop learns that a write has ended only on a frame; without this step it would still
        // count the write as running.
        Step();
    }

    GatedFileSystem _files;
    // Declared after _files, so it is constructed later and destroyed earlier, and the file system
    // it refers to exists for its whole life.
    ScopedFileSystem _useFiles{_files};
};

TEST_F(SaveManagerTest, DownloadsOnceAtTheFirstFrameAndPutsBackBeforeEveryWrite) {
    test::WriteFileBytes(SavePath(), R"({"counter": 7})");
    // The same version code "1" that CreateWorld gives to the save store. It has to be in place
    // before the world is created.
    PreferenceStore::SetString(InternalSaveHandler::DB_VERSION_CODE_KEY, "1");
    SavedCounter* counter = CreateWorld(false);
    EXPECT_TRUE(SavedCounter::events.empty()) << "nothing is read before the first frame";
    // Thirty frames instead of one, so that a download repeated on later frames would show up as
    // extra events.
    Step(30);
    EXPECT_EQ(SavedCounter::events, (std::vector<std::string>{"download", "afterDownload"}));
    EXPECT_EQ(counter->value, 7);

    SavedCounter::events.clear();
    counter->value = 8;
    SaveManager::ForceSave();
    EXPECT_EQ(SavedCounter::events, (std::vector<std::string>{"beforeUpload", "upload"}));
    EXPECT_EQ(SavedCounterValue(), 8) << "ForceSave writes before it returns";
    EXPECT_FALSE(SaveManager::IsDirty()) << "the put-back's own Upload calls leave the state clean";
}

TEST_F(SaveManagerTest, UploadMarksTheStateDirtyAndDeleteDoesNot) {
    CreateWorld(false);
    Step();
    SaveManager::Delete("counter");
    EXPECT_FALSE(SaveManager::IsDirty());
    SaveManager::Upload("level", 3);
    EXPECT_TRUE(SaveManager::IsDirty());
    EXPECT_FALSE(test::FileExists(SavePath())) << "Upload does not write";
    // The flag is still set from the Upload above; the file is cleared, yet the unsaved change in
    // memory remains unsaved.
    SaveManager::ClearSaveData();
    EXPECT_TRUE(SaveManager::IsDirty()) << "clearing the file leaves the flag alone";
}

TEST_F(SaveManagerTest, WithoutAutosaveTimePassingWritesNothing) {
    SavedCounter* counter = CreateWorld(false);
    Step();
    counter->value = 3;
    // Marked dirty on purpose: with autosave off, even a pending change and five intervals of
    // waiting must start no write.
    SaveManager::SetDirty();
    StepSeconds(5);
    EXPECT_EQ(_files.Started(), 0);
}

// One way to cause an immediate save. The tests below run once for each trigger, so a new trigger
// added to the list gets all of them.
struct ImmediateSaveCase {
    const char* name;
    std::function<void()> trigger;
};

// GoogleTest finds this by argument lookup and shows the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const ImmediateSaveCase& c, std::ostream* out) { *out << c.name; }

class SaveManagerImmediateTest : public SaveManagerTest,
                                 public ::testing::WithParamInterface<ImmediateSaveCase> {};

TEST_P(SaveManagerImmediateTest, SavesAtOnce) {
    // The interval of 100 seconds is far longer than the single frame stepped, so autosave cannot
    // be what writes the 4. The value is also changed without SetDirty, so the trigger has to save
    // even when the flag is clean.
    SavedCounter* counter = CreateWorld(true, 100);
    Step();
    counter->value = 4;
    GetParam().trigger();
    EXPECT_EQ(SavedCounterValue(), 4);
}

INSTANTIATE_TEST_SUITE_P(Triggers, SaveManagerImmediateTest,
                         ::testing::Values(ImmediateSaveCase{"Pause", [] { Application::SetPaused(true); }},
                                           ImmediateSaveCase{"EndOfRun", [] { Application::Quit(); }},
                                           ImmediateSaveCase{"ForceSave", [] { SaveManager::ForceSave(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, ResumingSavesNothing) {
    CreateWorld(false);
    Step();
    Application::SetPaused(true);
    // Taken after the pause, so whatever the pause itself wrote is not charged to the resume.
    const int written = _files.Started();
    Application::SetPaused(false);
    EXPECT_EQ(_files.Started(), written);
}

TEST_F(SaveManagerTest, AutosaveWritesNothingWhileNothingChanged) {
    CreateWorld(true, 0.5f);
    // Ten seconds are about twenty intervals of 0.5, each a chance for the loop to write a state
    // that never became dirty.
    StepSeconds(10);
    EXPECT_EQ(_files.Started(), 0);
    EXPECT_FALSE(test::FileExists(SavePath()));
}

TEST_F(SaveManagerTest, AChangeIsWrittenAfterTheIntervalOfRealTimeEvenWhenGameTimeStands) {
    // Game time stands still for the whole test, so an interval measured in scaled time would
    // never run out and the first write would not come.
    Time::SetTimeScale(0);
    SavedCounter* counter = CreateWorld(true, 1);
    Step();
    counter->value = 1;
    SaveManager::SetDirty();
    StepSeconds(1.1f);
    FinishBackgroundWrite();
    ASSERT_EQ(_files.Completed(), 1);
    EXPECT_EQ(SavedCounterValue(), 1);

    counter->value = 2;
    SaveManager::SetDirty();
    // 0.8 seconds is short of the interval of 1, so the dirty state has to wait; the further 0.3
    // below makes 1.1 and lets the second write start.
    StepSeconds(0.8f);
    FinishBackgroundWrite();
    EXPECT_EQ(_files.Completed(), 1) << "periodic writes are an interval apart";
    StepSeconds(0.3f);
    FinishBackgroundWrite();
    EXPECT_EQ(_files.Completed(), 2);
    EXPECT_EQ(SavedCounterValue(), 2);
    EXPECT_EQ(_files.MostAtOnce(), 1);
}

TEST_F(SaveManagerTest, WhileABackgroundWriteRunsTheLoopStartsNoOther) {
    SavedCounter* counter = CreateWorld(true, 1);
    Step();
    // Closed before the change is marked, so the first background write is certain to stop at the
    // gate, with the value 1 already put back.
    _files.CloseGate();
    counter->value = 1;
    SaveManager::SetDirty();
    StepSeconds(1.1f);
    ASSERT_TRUE(_files.WaitUntilHeld());

    // Drops the events of the held write's own put-back, so that anything recorded from here on
    // would belong to a second one.
    SavedCounter::events.clear();
    counter->value = 2;
    SaveManager::SetDirty();
    // Three intervals pass with the state dirty and the write still held. A loop that looked only
    // at the timer would have started another write by now.
    StepSeconds(3);
    EXPECT_TRUE(SavedCounter::events.empty()) << "no put-back while the write is in flight";
    EXPECT_EQ(_files.Started(), 1);
    EXPECT_TRUE(SaveManager::IsDirty());

    _files.OpenGate();
    FinishBackgroundWrite();
    // The value was already 2 in memory when the write went on, so reading 1 shows that the text
    // was fixed at the put-back, not at the time of writing.
    EXPECT_EQ(SavedCounterValue(), 1) << "the write carries the state of its own put-back";
    StepSeconds(1.1f);
    FinishBackgroundWrite();
    EXPECT_EQ(SavedCounterValue(), 2) << "the change made meanwhile goes out with the next cycle";
    EXPECT_EQ(_files.MostAtOnce(), 1);
}

// A forced or pause save always writes what is current: one that comes while a background write
// runs waits for it, then writes after it (the newer state lands last, the writes never overlap).
TEST_P(SaveManagerImmediateTest, DuringABackgroundWriteWaitsForItAndWritesWhatIsCurrent) {
    SavedCounter* counter = CreateWorld(true, 1);
    Step();
    _files.CloseGate();
    counter->value = 1;
    SaveManager::SetDirty();
    StepSeconds(1.1f);
    ASSERT_TRUE(_files.WaitUntilHeld());

    counter->value = 2;
    // The trigger below blocks this thread until the held write ends, so another thread has to
    // open the gate. The 50 ms give the trigger time to get into its wait. A trigger that did not
    // wait would write at once, since the gate never holds the main thread, and MostAtOnce() would
    // be 2.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        _files.OpenGate();
    });
    GetParam().trigger();
    // Joined before the checks and before the test returns: the thread uses the fixture, and
    // destroying a std::thread that is still joinable ends the program.
    opener.join();
    EXPECT_EQ(SavedCounterValue(), 2);
    EXPECT_EQ(_files.Completed(), 2);
    EXPECT_EQ(_files.MostAtOnce(), 1);
    EXPECT_FALSE(SaveManager::IsDirty());
}

// The loop notices a finished write only at its next frame; a save in between still writes.
TEST_P(SaveManagerImmediateTest, RightAfterABackgroundWriteFinishedWritesWhatIsCurrent) {
    SavedCounter* counter = CreateWorld(true, 1);
    Step();
    counter->value = 1;
    SaveManager::SetDirty();
    StepSeconds(1.1f);
    // Waits without stepping a frame, unlike FinishBackgroundWrite(), because the test needs the
    // loop to be still unaware that the write has ended.
    InternalSaveHandler::WaitForBackgroundWrite();
    ASSERT_EQ(SavedCounterValue(), 1);

    counter->value = 2;
    GetParam().trigger();
    EXPECT_EQ(SavedCounterValue(), 2);
}

// Content validation reports an interval outside the declared range (0 or less would save every
// frame, or never wait at all).
TEST(SaveManagerRegistration, TheSaveIntervalDeclaresItsRange) {
    // Looks the field up by name in the registry, so renaming the type or the field makes this
    // test fail at the asserts before anything is dereferenced.
    const TypeInfo* type = Registry::Find("SaveManager");
    ASSERT_NE(type, nullptr);
    const FieldInfo* interval = type->FindField("_saveIntervalSeconds");
    ASSERT_NE(interval, nullptr);
    ASSERT_TRUE(interval->range);
    EXPECT_GT(interval->range->min, 0);
    EXPECT_LE(interval->range->min, 1) << "the default interval lies inside";
    EXPECT_GE(interval->range->max, 60);
}

// A plain type that is not a Component, so its subscription is not tied to any object in the
// world.
struct Listener {
    void Heard() {}
};

TEST_F(SaveManagerTest, SubscribingNeedsALiveManagerAndUnsubscribingDoesNot) {
    Listener listener;
    LogCapture log;
    SaveManager::OnUpload.Subscribe(&listener, &Listener::Heard);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "no manager to hold the callback";

    GameObject* root = CreatePersistence("1");
    SaveManager::OnUpload.Subscribe(&listener, &Listener::Heard);
    Destroy(root);
    // Discards the error from the first Subscribe, so the empty log below speaks only for the
    // calls made once the manager is gone.
    log.Clear();
    SaveManager::OnUpload.Unsubscribe(&listener, &Listener::Heard);
    SaveManager::SetDirty();
    SaveManager::ForceSave();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(test::FileExists(SavePath()));
}

}  // namespace
}  // namespace seaside

// Background writes: in flight they leave the old file alone and report not done; once done the
// new content is in place; routines can wait for them; failures are reported, not thrown.
#include "engine/io/background_write.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "engine/time/routine.h"
#include "support/test_world.h"
#include "support/temp_folder.h"
#include "test_file_systems.h"

namespace seaside {
namespace {

class BackgroundWriteTest : public test::WorldTest {
protected:
    void SetUp() override {
        // The base fixture sets up the world first. If the write after it fails, the fatal
        // assertion keeps the test body from running.
        WorldTest::SetUp();
        ASSERT_TRUE(Files::WriteText(path, "old"));
    }
    test::TempFolder folder;
    // This is built from the folder, so it has to be declared after it: members are initialised in
    // declaration order.
    const std::string path = folder / "SaveData";
};

TEST_F(BackgroundWriteTest, IsIncompleteWhileWritingAndCompleteAfterwards) {
    test::BlockingFileSystem blocking;
    BackgroundWrite write;
    {
        // The replacement file system is in place only around Start, yet the write still blocks in
        // it afterwards. The choice therefore has to be made when the write starts, not when the
        // file is opened.
        ScopedFileSystem scoped(blocking);
        write.Start(path, "new");
    }
    blocking.WaitUntilWriting();
    EXPECT_FALSE(write.IsDone());
    EXPECT_EQ(test::ReadBytes(path), "old");

    // Release has to come before Wait. The other way round, this thread would wait for a write
    // that nothing lets go on.
    blocking.Release();
    write.Wait();
    EXPECT_TRUE(write.IsDone());
    EXPECT_TRUE(write.Succeeded());
    EXPECT_EQ(test::ReadBytes(path), "new");
}

class Host : public Component {};

// The coroutine keeps references, not copies, so the write, the path and the flag must all outlive
// the routine.
Routine SaveThenMark(BackgroundWrite& write, const std::string& path, bool& finished) {
    write.Start(path, "from routine");
    co_await WaitFor(write);
    finished = true;
}

TEST_F(BackgroundWriteTest, ARoutineResumesOnceTheWriteIsDone) {
    SceneManager::CreateScene("s");
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    test::BlockingFileSystem blocking;
    ScopedFileSystem scoped(blocking);
    BackgroundWrite write;
    bool finished = false;

    host->StartRoutine(SaveThenMark(write, path, finished));
    // No step has run yet, so StartRoutine itself must carry the routine as far as its co_await.
    // Otherwise this wait would not return.
    blocking.WaitUntilWriting();
    Step(5);
    EXPECT_FALSE(finished);

    blocking.Release();
    write.Wait();
    // Wait only finishes the write. The routine is resumed by the next step, so the flag is
    // checked after it.
    Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(test::ReadBytes(path), "from routine");
}

TEST_F(BackgroundWriteTest, AFailedWriteIsDoneUnsuccessfulAndLogged) {
    LogCapture log;
    BackgroundWrite write;
    // The parent of this path is a regular file, so the write cannot succeed whatever the
    // permissions are.
    const std::string underFile = path + "/inside";
    write.Start(underFile, "x");
    write.Wait();

    EXPECT_TRUE(write.IsDone());
    EXPECT_FALSE(write.Succeeded());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries()[0].message.find(underFile), std::string::npos);

    write.Start(path, "retried");  // the object is reusable after a failure
    write.Wait();
    EXPECT_TRUE(write.Succeeded());
    EXPECT_EQ(test::ReadBytes(path), "retried");
}

TEST_F(BackgroundWriteTest, DestroyingTheObjectWaitsForItsWrite) {
    test::BlockingFileSystem blocking;
    ScopedFileSystem scoped(blocking);
    // The destructor blocks the main thread until the write ends, so the release has to come from
    // another thread.
    std::thread releaser([&] {
        blocking.WaitUntilWriting();
        blocking.Release();
    });
    {
        BackgroundWrite write;
        // There is no Wait on purpose: leaving the scope is what has to finish the write before
        // the file is read.
        write.Start(path, "finished before the object is gone");
    }
    EXPECT_EQ(test::ReadBytes(path), "finished before the object is gone");
    releaser.join();
}

// Whether the second start finds the first write still running depends on timing; either way
// the later text must end up in the file.
TEST_F(BackgroundWriteTest, StartingAgainWhileRunningWaitsSoTheLaterTextWins) {
    test::BlockingFileSystem blocking;
    ScopedFileSystem scoped(blocking);
    // The second Start may block on the first write, so the main thread cannot be the one to
    // release it. Release is called once and has to let both writes through.
    std::thread releaser([&] {
        blocking.WaitUntilWriting();
        blocking.Release();
    });
    BackgroundWrite write;
    write.Start(path, "first");
    write.Start(path, "second");
    write.Wait();
    releaser.join();

    EXPECT_EQ(test::ReadBytes(path), "second");
}

}  // namespace
}  // namespace seaside

// The URL opener accepts only plain http(s) addresses and, headless, logs instead of opening.
#include "engine/ui/url_opener.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace seaside {
namespace {

// The tests run with the application switched to headless, so Open reports to the log and no
// browser starts, and the captured log lines are what gets checked. The headless flag is static
// state shared with other tests, so the fixture puts back the value it found.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        // Must be read before the next line overwrites it.
        wasHeadless = Application::IsHeadless();
        Application::SetHeadless(true);
    }
    void TearDown() override { Application::SetHeadless(wasHeadless); }
    bool wasHeadless = false;
};

TEST_F(UrlOpenerTest, HeadlessLogsTheAddressInsteadOfOpeningIt) {
    LogCapture log;
    // The upper-case scheme shows that matching ignores case, and the query string that it reaches
    // the log unchanged.
    for (const char* url : {"https://example.org/privacy?app=seaside", "HTTP://example.org"}) {
        EXPECT_TRUE(UrlOpener::Open(url)) << url;
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("Opening URL: ") + url));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(UrlOpenerTest, RefusesEverythingButPlainHttpAddresses) {
    const char* refused[] = {"javascript:alert(1)",
                             "file:///etc/passwd",
                             "ftp://example.org",
                             "https://",
                             "https:///path",
                             "http://exa mple.org",
                             "https://example.org/\n--flag",
                             "https://example.org/\x7f",
                             " https://example.org",
                             "example.org",
                             ""};
    for (const char* url : refused) {
        // A new capture per address keeps the counts separate: the two calls below together may
        // log just one error.
        LogCapture log;
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << url;
        EXPECT_EQ(log.Count(LogLevel::Info), 0u) << url;
    }
}

}  // namespace
}  // namespace seaside

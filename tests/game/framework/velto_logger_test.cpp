// The logging facade in the game's builds (LOGGING_ENABLED): every level reaches the platform log.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {

TEST(VeltoLoggerTest, WritesEachLevelWithItsContext) {
    LogCapture log;
    Object context;
    context.SetName("crate");
    VeltoLogger::Message(std::string("hello"));
    VeltoLogger::Warning("careful", &context);
    VeltoLogger::Error(42);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hello"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "careful"));
    EXPECT_EQ(log.Entries()[1].context, "crate");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "42"));
    EXPECT_STREQ(VeltoLoggerImpl::DIRECTIVE, "LOGGING_ENABLED");
}

}  // namespace
}  // namespace seaside

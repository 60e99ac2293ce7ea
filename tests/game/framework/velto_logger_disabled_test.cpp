// The logging facade in a build without LOGGING_ENABLED: calls and their arguments are compiled out.
#undef LOGGING_ENABLED
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/framework/velto_logger.h"

namespace seaside {
namespace {

int g_evaluations = 0;
std::string Expensive() {
    ++g_evaluations;
    return "expensive";
}

TEST(VeltoLoggerDisabledTest, NeitherLogsNorEvaluatesArguments) {
    LogCapture log;
    VeltoLogger::Error(Expensive());
    bool elseTaken = false;
    if (g_evaluations == 0)
        VeltoLogger::Warning(Expensive());
    else
        elseTaken = true;  // the else binds to the caller's if, as it should
    EXPECT_EQ(g_evaluations, 0);
    EXPECT_FALSE(elseTaken);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace seaside

/*
 * Checks which messages pass between Start and Stop, and in what order. The toast writes into the
 * same list as the captured log, so one comparison shows both the filtering and the toast coming
 * first.
 */
#include "foundation/TarnelDebug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CapturedLog.h"

namespace redoubt {
namespace {

TEST(TarnelDebug, AMessageThatTheLevelReachesGoesToTheToastAndThenTheLog) {
    CapturedLog log;
    TarnelDebug::LogError("too early", DebugMODE::NoDebug);
    TarnelDebug::Start(DebugMODE::DefaultDebug, [&](const std::string& text) { log.Lines.push_back("toast " + text); });
    TarnelDebug::Log("verbose", DebugMODE::ExtendedDebug);
    TarnelDebug::LogWarning("plain");
    TarnelDebug::Stop();
    TarnelDebug::LogError("too late", DebugMODE::NoDebug);
    EXPECT_THAT(log.Lines, testing::ElementsAre("toast plain", "plain"));
}

} // namespace
} // namespace redoubt

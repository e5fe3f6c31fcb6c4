/*
 * Feeds the script parser positions beyond a float's range, expecting an out-of-range error and no
 * events; 3e38, below the float limit of about 3.4e38, must still be accepted.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"

namespace {

// What the fuzzers found, each kept fixed here.
TEST(FuzzFindings, AScriptPositionBeyondAFloatIsRefused) {
    const char* table[] = {"1 down 270 1e39\n", "1 move -4e38 5\n", "1 up 1e300 1e300\n"};
    for (const char* text : table) {
        const auto parsed = app::parseScript(text, "s");
        EXPECT_NE(parsed.error.find("out of range"), std::string::npos) << text << parsed.error;
        EXPECT_TRUE(parsed.events.empty());
    }
    EXPECT_EQ(app::parseScript("1 down 270 3e38\n", "s").error, "") << "large but still a float";
}

}  // namespace

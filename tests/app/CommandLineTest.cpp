#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/Options.h"

namespace {

TEST(CommandLine, AcceptsEveryOption) {
    const auto r = app::parseOptions({"--headless", "--window", "720x1280", "--seconds", "2.5", "--frames=30", "--seed",
                                      "42", "--data-dir", "/tmp/x", "--lang", "fr", "--dpi", "320", "--screenshot",
                                      "a.png", "--script", "s.txt", "--dump", "d.json", "--frame-step", "0.01"});
    ASSERT_EQ(r.error, "");
    const app::Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 30);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.language, "fr");
    EXPECT_FLOAT_EQ(*o.dpi, 320);
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.dumpPath, "d.json");
    EXPECT_FLOAT_EQ(o.frameStep, 0.01f);
}

TEST(CommandLine, BadArgumentsAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* mention;
    } table[] = {
        {{"--speed"}, "'--speed'"},          {{"--window", "540"}, "'540' for --window"},
        {{"--window", "0x10"}, "--window"}, {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"}, {{"--frames", "1.5"}, "--frames"},
        {{"--seed"}, "--seed needs a value"}, {{"--dpi", "abc"}, "'abc' for --dpi"},
        {{"--headless=yes"}, "'--headless=yes'"}, {{"extra"}, "'extra'"},
    };
    for (const auto& c : table) {
        const auto r = app::parseOptions(c.args);
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << "got: " << r.error;
    }
}

TEST(InputScript, ParsesEventsCommentsAndBlankLines) {
    const auto r = app::parseScript(
        "# aim and shoot\n0 down 270 300\n0.5 move 270 200   # drag down\n\n0.6 up 270 200\n1 focus-lost\n"
        "1 focus-gained\n2 pause\n2 resume\n3 back\n4 quit\n5 kill\n",
        "s");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.events.size(), 10u);
    EXPECT_EQ(r.events[1].kind, app::ScriptEvent::Kind::Move);
    EXPECT_EQ(r.events[1].position, (host::Vec2{270, 200}));
    EXPECT_DOUBLE_EQ(r.events[1].time, 0.5);
    EXPECT_EQ(r.events[1].line, 3);
    EXPECT_EQ(r.events.back().kind, app::ScriptEvent::Kind::Kill);
}

TEST(InputScript, MalformedLinesAreNamedAndNothingIsKept) {
    const struct {
        const char* text;
        const char* mention;
    } table[] = {
        {"0 down 1\n", "s line 1: 'down' takes two numbers X Y"},
        {"0 up 1 2\n1 tap 3 4\n", "s line 2: unknown event 'tap'"},
        {"soon quit\n", "s line 1: time 'soon'"},
        {"-1 quit\n", "s line 1: time '-1'"},
        {"1 quit now\n", "'quit' takes no arguments"},
        {"2 back\n1 back\n", "s line 2: time goes backwards"},
        {"0 move x 2\n", "X and Y must be numbers"},
        {"7\n", "missing event"},
    };
    for (const auto& c : table) {
        const auto r = app::parseScript(c.text, "s");
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << "got: " << r.error;
        EXPECT_TRUE(r.events.empty());
    }
}

}  // namespace

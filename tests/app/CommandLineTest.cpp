/*
 * Feeds argument lists and input scripts to their parsers and checks the values or the error text
 * that comes back. Both parsers return a result with an error string, empty on success, next to
 * the options or events. Most tests are tables of an input and a fragment its message must
 * contain, so wording outside the fragment may change freely. Rows at the edges of a range fix
 * exactly where acceptance begins and ends.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "app/Options.h"
#include "support/TempDir.h"

namespace {

// Gives nearly all values as a separate argument but "--frames=30" joined, so both spellings are
// covered in one call.
TEST(CommandLine, AcceptsEveryOption) {
    const auto r = app::parseOptions({"--headless", "--window", "720x1280", "--seconds", "2.5", "--frames=30", "--seed",
                                      "42", "--data-dir", "/tmp/x", "--lang", "fr", "--dpi", "320", "--screenshot",
                                      "a.png", "--script", "s.txt", "--dump", "d.json", "--frame-step", "0.01", "--verbose"});
    // Has to stop the test on failure: the checks below dereference options that hold a value only
    // if they were parsed.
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
    EXPECT_TRUE(o.verbose);
}

TEST(CommandLine, BadArgumentsAreNamed) {
    // The seed 18446744073709551616 is 2 to the power 64, one more than 64 unsigned bits can hold,
    // and must be refused instead of wrapping to 0. The replay conflict appears in both orders and
    // both spellings, so it cannot depend on which option comes first. The two arguments of 100
    // KiB are there for the length check in the loop.
    const struct {
        std::vector<std::string> args;
        const char* mention;
    } table[] = {
        {{"--speed"}, "'--speed'"},          {{"--window", "540"}, "'540' for --window"},
        {{"--window", "0x10"}, "--window"}, {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"}, {{"--frames", "1.5"}, "--frames"},
        {{"--seed"}, "--seed needs a value"}, {{"--dpi", "abc"}, "'abc' for --dpi"},
        {{"--headless=yes"}, "'--headless=yes'"}, {{"extra"}, "'extra'"},
        {{"--seed", "-1"}, "'-1' for --seed"}, {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--frame-step", "inf"}, "--frame-step"},
        {{"--replay", "r.replay", "--data-dir", "mine"}, "--data-dir cannot go with --replay"},
        {{"--data-dir=mine", "--replay=r.replay"}, "--data-dir cannot go with --replay"},
        {{"--" + std::string(100 * 1024, 'x')}, "unknown argument '--xxxx"},
        {{"--frames", std::string(100 * 1024, '9')}, "' for --frames"},
    };
    for (const auto& c : table) {
        const auto r = app::parseOptions(c.args);
        // The printed error is cut to 200 characters so that a failure on a huge argument stays
        // readable.
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << "got: " << r.error.substr(0, 200);
        EXPECT_LT(r.error.size(), 400u) << "a long argument is quoted cut short";
    }
}

// Screens on which no turn can be played, or that cost more memory than any display, are refused; what a
// phone, a tablet or a monitor can be is taken.
TEST(CommandLine, TheScreenIsHeldToWhatADisplayCanBe) {
    // Limits are tested from both sides. With a shorter side of 240 the longer may be 3 × 240 =
    // 720, so 240x720 passes and 240x721 fails. At 1000 dots per inch the shorter side needs 500
    // pixels, so 500x1000 passes and 499x998 fails. That rule joins two options and must hold in
    // whichever order they are given.
    const struct {
        std::vector<std::string> args;
        const char* mention;  // empty: accepted
    } table[] = {
        {{"--window", "1x1"}, "'1x1' for --window: expected WIDTHxHEIGHT in pixels"},
        {{"--window", "16384x1"}, "'16384x1' for --window"},
        {{"--window", "16384x16384"}, "each side 240 to 8192"},
        {{"--window", "239x480"}, "'239x480' for --window"},
        {{"--window", "240x721"}, "the longer at most 3 times the shorter"},
        {{"--window", "8193x8192"}, "--window"},
        {{"--dpi", "1e6"}, "'1e6' for --dpi: expected dots per inch, 30 to 1000"},
        {{"--dpi", "29.9"}, "--dpi"},
        {{"--dpi", "inf"}, "--dpi"},
        {{"--dpi", "nan"}, "--dpi"},
        {{"--window", "240x480", "--dpi", "1000"},
         "--window 240x480 does not go with --dpi: at 1000 dots per inch the shorter side must be at least 500"},
        {{"--dpi", "1000", "--window", "499x998"}, "does not go with --dpi"},
        {{"--window", "240x240"}, ""},
        {{"--window", "240x720"}, ""},
        {{"--window", "720x240"}, ""},
        {{"--window", "8192x8192"}, ""},
        {{"--window", "1440x3200", "--dpi", "560"}, ""},
        {{"--window", "500x1000", "--dpi", "1000"}, ""},
        {{"--dpi", "30"}, ""},
    };
    for (const auto& c : table) {
        const auto r = app::parseOptions(c.args);
        // Looks at the first character: an accepted row has an empty string here, never a null
        // pointer. The messages use the second argument, so every row needs at least two.
        if (*c.mention)
            EXPECT_NE(r.error.find(c.mention), std::string::npos) << c.args[1] << " got: " << r.error;
        else
            EXPECT_EQ(r.error, "") << c.args[1];
    }
}

// Events may share a time, as the pairs at 1 and 2 do; only a step backwards is an error.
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

// One bad line discards the whole script. In the second row the first line is valid, yet no event
// may come back, so a caller cannot play half a script.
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
        {"inf quit\n", "time 'inf'"},
        {"1 down nan 2\n", "X and Y must be numbers"},
    };
    for (const auto& c : table) {
        const auto r = app::parseScript(c.text, "s");
        EXPECT_NE(r.error.find(c.mention), std::string::npos) << "got: " << r.error;
        EXPECT_TRUE(r.events.empty());
    }
}

// A line of any length is quoted cut to 80 bytes, never inside a character.
TEST(InputScript, AnErrorQuotesTheLineCutShort) {
    // The limit counts bytes, and "1 tap " takes 6. With 74 more the text is exactly 80 and is
    // quoted whole; a longer line gets an ellipsis after those 80. In the second row 6 + 73 makes
    // 79, and the two-byte "é" would straddle the limit, so the cut falls before it.
    const struct {
        std::string line;
        std::string quoted;
    } table[] = {
        {"1 tap " + std::string(100 * 1024, 'x'), "\"1 tap " + std::string(74, 'x') + "…\""},
        {"1 tap " + std::string(73, 'x') + "é" + std::string(10, 'x'), "\"1 tap " + std::string(73, 'x') + "…\""},
        {"1 tap " + std::string(74, 'x'), "\"1 tap " + std::string(74, 'x') + "\""},
    };
    for (const auto& c : table) {
        const auto r = app::parseScript(c.line + "\n", "s");
        ASSERT_NE(r.error, "");
        // Searches from the end for the colon, space and quote that introduce the quoted line,
        // then skips two characters so the opening quote stays in the comparison.
        EXPECT_EQ(r.error.substr(r.error.rfind(": \"") + 2), c.quoted);
        EXPECT_LT(r.error.size(), 400u);
    }
}

// The path exists but is no file to read, and the message must give that reason in full, with no
// events returned.
TEST(InputScript, AFolderIsNoScript) {
    testing_support::TempDir dir;
    const auto r = app::loadScript(dir.str());
    EXPECT_EQ(r.error, "cannot read script " + dir.str() + ": it is a folder");
    EXPECT_TRUE(r.events.empty());
}

}  // namespace

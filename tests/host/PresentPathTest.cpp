/*
 * Checks two decisions about drawing in software, both made from plain strings and flags, so the
 * results do not depend on the machine's graphics. The first picks a path before opening, from the
 * driver asked for and whether a GPU driver is present; the second judges from the GL renderer's
 * name whether to give up GL for software.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/sdl/PresentPath.h"

namespace host {
void PrintTo(PresentPath path, std::ostream* out) {
    *out << (path == PresentPath::Software ? "Software" : "Accelerated");
}
}  // namespace host

namespace {

using host::PresentPath;

struct PathCase {
    std::string name;
    std::string askedDriver;
    bool gpuDriverPresent;
    PresentPath expected;
};

TEST(PresentPathTest, OpensSoftwareWithoutAGpuUnlessAskedOtherwise) {
    // A driver asked for by name outranks detection in both directions: "software" wins with a GPU
    // present, and "opengl" stays accelerated without one.
    const PathCase table[] = {
        {"no GPU driver", "", false, PresentPath::Software},
        {"a GPU driver", "", true, PresentPath::Accelerated},
        {"software asked for on a GPU", "software", true, PresentPath::Software},
        {"software asked for in capitals", "SOFTWARE", true, PresentPath::Software},
        {"OpenGL asked for without a GPU", "opengl", false, PresentPath::Accelerated},
        {"OpenGL ES asked for on a GPU", "opengles2", true, PresentPath::Accelerated},
    };
    for (const PathCase& c : table) {
        const host::PresentChoice choice = host::choosePresentPath(c.askedDriver, c.gpuDriverPresent);
        EXPECT_EQ(choice.path, c.expected) << c.name;
        // Each choice must carry a reason, whichever path it takes; the wording is left open.
        EXPECT_FALSE(choice.why.empty()) << c.name;
    }
}

struct GlCase {
    std::string name;
    std::string askedDriver;
    std::string glRenderer;
    bool software;
};

TEST(PresentPathTest, GivesUpGlThatRunsOnTheCpu) {
    // The first and last rows share one renderer string, so only the driver asked for turns the
    // answer from true to false.
    const GlCase table[] = {
        {"llvmpipe", "", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", "", "softpipe", true},
        {"Mesa's classic rasterizer", "", "Software Rasterizer", true},
        {"SwiftShader", "", "SwiftShader Device (LLVM 10.0.0)", true},
        {"a GPU", "", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"another GPU", "", "NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"not GL", "", "", false},
        {"llvmpipe asked for by name", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
    };
    for (const GlCase& c : table) EXPECT_EQ(host::softwareIsCheaper(c.askedDriver, c.glRenderer), c.software) << c.name;
}

}  // namespace

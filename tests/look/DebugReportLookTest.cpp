// The debug report of a game that draws: it names the graphics driver it draws with.
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "session/settings/SettingsFixture.h"

namespace delvari::testing {
namespace {

using DebugReportLook = SettingsPlay;

TEST_F(DebugReportLook, NamesTheGraphicsDriverAndItsInterfaceAndTellsNoMemoryAsNothing) {
    ASSERT_TRUE(game->app()->Draw()); // opens the display, and with it the driver
    const pf::GraphicsFacts& graphics = game->app()->renderer().graphics();
    ASSERT_FALSE(graphics.device.empty());
    ASSERT_FALSE(graphics.interface.empty());
    OpenSettings();
    ScrollSettingsDown();
    ScrollSettingsDown();
    for (int press = 1; press <= 10; ++press)
        Ok("tap debugInfoButton");
    const std::string& report = services().record()->clipboard;
    EXPECT_NE(report.find("\n#_x4#_: " + graphics.device + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\n#_x6#_: " + graphics.interface + "\n"), std::string::npos);
    const std::string memory =
        graphics.memoryMb > 0 ? std::to_string(graphics.memoryMb) + " MB" : std::string("unknown");
    EXPECT_NE(report.find("\n#_x5#_: " + memory + "\n"), std::string::npos);
}

} // namespace
} // namespace delvari::testing

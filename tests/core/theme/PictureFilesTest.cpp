#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/render/Bitmap.h"
#include "platform/runtime/Application.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file).rdbuf();
    return content.str();
}

using PictureFilesTest = EngineTest;

TEST_F(PictureFilesTest, EveryNamedPictureDraws) {
    const fs::path assets = fs::canonical(Application::AssetFolder());
    const std::string header = ReadText(assets.parent_path() / "src/core/theme/Icon.h") +
                               ReadText(assets.parent_path() / "src/local/sdk/StandInPictures.h");
    const std::regex assetName(R"(pictures/[\w/]+\.svg)");
    std::sregex_iterator name(header.begin(), header.end(), assetName);
    ASSERT_NE(name, std::sregex_iterator());

    for (; name != std::sregex_iterator(); ++name) {
        SCOPED_TRACE(name->str());
        const std::string svg = ReadText(assets / name->str());
        for (const char* element : {"<filter", "<clipPath", "<mask", "<text", "<use", "<image"}) {
            EXPECT_EQ(svg.find(element), std::string::npos) << "the rasteriser silently ignores " << element;
        }

        const std::optional<Bitmap> picture = Bitmap::FromSvg(svg, 64, 64);
        ASSERT_TRUE(picture);
        EXPECT_GT(std::ranges::count_if(picture->Pixels(), [](Color32 pixel) { return pixel.a > 32; }), 100);
    }
}

}  // namespace
}  // namespace tandix

#include "drive/Screens.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

class EveryScreen : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EveryScreen, OpensWithNothingClipped) {
    std::tie(options.engine.width, options.engine.height) = GetParam();
    for (const auto& [name, screen] : Screens::All()) {
        SCOPED_TRACE(name);
        Do("open " + name);
        EXPECT_EQ(State("/clipped"), json::Value::Array());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen,
                         testing::Values(std::pair(540, 960), std::pair(1080, 2340), std::pair(768, 1024)));

}  // namespace
}  // namespace tandix

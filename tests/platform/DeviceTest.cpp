/*
 * Covers the device id kept in the data folder, the decimal separator of a locale and the filter
 * on addresses to open.
 */
#include "platform/device/Device.h"

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, TheUniqueIdBelongsToTheDataFolder) {
    const std::string id = Device::UniqueId();
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);

    // A stored value that is no proper id gives way to a new one of 32 characters.
    Files::Replace(Files::DataPath("device_id"), "damaged");
    RestartEngine();
    EXPECT_NE(Device::UniqueId(), id);
    EXPECT_EQ(Device::UniqueId().size(), 32u);
}

TEST(DeviceInfoTest, TheDecimalSeparatorFollowsTheLanguageAndItsCountry) {
    // Language alone does not decide: German takes a comma in DE but a point in CH. The last row
    // shows that letter case is ignored.
    const struct {
        const char *language, *country;
        char separator;
    } cases[] = {{"en", "US", '.'}, {"en", "GB", '.'}, {"de", "DE", ','}, {"de", "CH", '.'}, {"pt", "BR", ','},
                 {"es", "ES", ','}, {"es", "MX", '.'}, {"ja", "JP", '.'}, {"TR", "tr", ','}};
    for (const auto& [language, country, separator] : cases) {
        const DeviceInfo info{.language = language, .country = country};
        EXPECT_EQ(info.DecimalSeparator(), separator) << info.Locale();
    }
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.example/ `id`", "https:x"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    EXPECT_TRUE(Device::OpenUrl("https://a.example/terms?x=1"));
    // The refused addresses above must leave no trace in this list.
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://a.example/terms?x=1"});
}

}  // namespace
}  // namespace tandix

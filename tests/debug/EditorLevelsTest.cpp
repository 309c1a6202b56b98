/*
 * Follows a designer's levels from their base64 form through the admin requests to the backend and
 * back. The client sends one key and the local backend holds another, both written to
 * settings.json before the game reaches the menu, and whether they agree decides if a save or load
 * goes through. Answers arrive by callback, so the fixture runs the game until one is there.
 */
#include <gmock/gmock.h>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"
#include "player/network/wire/Envelope.h"
#include "player/network/wire/LevelEditorRecords.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

TEST(LevelEditorSaveTest, TheLevelTextSurvivesTheTripThroughBase64) {
    // The name holds letters that take several bytes in UTF-8, so a coding that worked on single
    // characters would damage it.
    const std::string json = R"({"name":"Ünïcødé ✓","blocks":[{"x":1,"y":2,"type":24,"health":3}]})";
    EXPECT_EQ(LevelEditorSaveDTO(7, json).GetLevelJson(), json);
    EXPECT_EQ(LevelEditorSaveDTO(7, "").levelData, "");
    EXPECT_EQ(LevelEditorSaveDTO(7, "").GetLevelJson(), "");
    // Two bytes fill only three of the four base64 characters, and "=" pads the last.
    EXPECT_EQ(LevelEditorSaveDTO(1, "ab").levelData, "YWI=");
}

class EditorLevelsTest : public SignedInTest {
protected:
    // Has to be called before WaitForMenu, as each test does, so that the keys are in place when
    // the game starts. The first is the one the client sends, the second the one the backend
    // compares it with.
    void UseKeys(const std::string& client, const std::string& backend) {
        Files::Replace((folder.Path() / "settings.json").string(),
                       json::Write(json::Value::Object({{"adminKey", client}, {"localAdminKey", backend}})));
    }

    // The answer is collected in a local list that must outlive the request. Waiting until it is
    // filled ensures both that and that front() has something to return.
    BaseResponseDTO Save(const std::vector<LevelEditorSaveDTO>& levels) {
        std::vector<BaseResponseDTO> answers;
        Network().SaveEditorLevelRequest("designer", levels, Into(answers));
        Game().WaitUntil("the answer", [&] { return !answers.empty(); });
        return answers.front();
    }

    GetEditorLevelResponseDTO Load() {
        std::vector<GetEditorLevelResponseDTO> answers;
        Network().GetEditorLevelRequest("designer", Into(answers));
        Game().WaitUntil("the answer", [&] { return !answers.empty(); });
        return answers.front();
    }
};

TEST_F(EditorLevelsTest, ALevelSavedWithTheKeyIsReadBack) {
    UseKeys("key-of-the-designers", "key-of-the-designers");
    WaitForMenu();
    // Level 3 is sent before level 1, yet the load below gives 1 first: the answer is ordered by
    // level number, not by the order of saving.
    EXPECT_EQ(Save({{3, R"({"blocks":[]})"}, {1, "{}"}}).serverReturnCode, ReturnCodes::OK);
    // Only level 3 is in this save. Level 1 has to survive it, which the size of 2 below confirms.
    EXPECT_EQ(Save({{3, R"({"blocks":[1]})"}}).serverReturnCode, ReturnCodes::OK);  // replaces level 3

    const GetEditorLevelResponseDTO loaded = Load();
    EXPECT_TRUE(loaded.success);
    ASSERT_EQ(loaded.levelArray.size(), 2u);
    EXPECT_EQ(loaded.levelArray[0].level, 1);
    EXPECT_EQ(loaded.levelArray[1].GetLevelJson(), R"({"blocks":[1]})");

    const std::vector<json::Value> sent = Requests("/adminPanel/");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front()["headers"]["hash"], json::Value());  // admin requests are not signed
}

TEST_F(EditorLevelsTest, TheLogShowsAnAdminRequestsPathAndBodyWithoutTheKey) {
    UseKeys("key-of-the-designers", "key-of-the-designers");
    WaitForMenu();
    Object listener;
    std::vector<std::string> lines;
    // Other requests may be logged as well, so only lines with the admin path are kept.
    Log::OnLine().Add(&listener, [&](LogType, const std::string& line) {
        if (line.find("/adminPanel/") != std::string::npos) lines.push_back(line);
    });
    // The switch is static, so it is turned on just for these two requests and off again before
    // the checks, where a failed ASSERT would leave the test early.
    ZundLogController::SetLoggingEnabled(true);  // the developer log is off in the shipped game
    Save({{2, "{}"}});
    Load();
    ZundLogController::SetLoggingEnabled(false);
    // One line for the save and one for the load. This is an ASSERT because the lines are read by
    // index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::HasSubstr("Sending request: /adminPanel/saveEditorLevels {"));
    EXPECT_THAT(lines[0], testing::HasSubstr(R"("username":"designer")"));
    // "e30=" is base64 for "{}", the level text saved above.
    EXPECT_THAT(lines[0], testing::HasSubstr(R"("levelData":"e30=")"));
    EXPECT_THAT(lines[1], testing::HasSubstr("Sending request: /adminPanel/getEditorLevels {"));
    for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr("key-of-the-designers")));
}

TEST_F(EditorLevelsTest, AWrongKeyIsRefusedAndTheRefusalIsNotReadAsASuccess) {
    // The client's key differs from the backend's, so both requests reach the backend and are
    // turned down there.
    UseKeys("a-guess", "key-of-the-designers");
    WaitForMenu();
    EXPECT_EQ(Save({{1, "{}"}}).serverReturnCode, ReturnCodes::Unauthorized);
    const GetEditorLevelResponseDTO loaded = Load();
    EXPECT_FALSE(loaded.success);  // the backend said "success": false in a valid answer
    EXPECT_TRUE(loaded.levelArray.empty());
}

TEST_F(EditorLevelsTest, WithoutAKeyOfItsOwnTheBackendRefusesEveryone) {
    UseKeys("", "");
    WaitForMenu();
    EXPECT_EQ(Save({{1, "{}"}}).serverReturnCode, ReturnCodes::Unauthorized);
    EXPECT_FALSE(Load().success);
}

}  // namespace
}  // namespace tandix

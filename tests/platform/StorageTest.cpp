/*
 * Tests saved preferences, plain files, settings, the SQL database and the lock on the data
 * folder, using real files. RestartEngine drops what is held in memory, so whatever a test reads
 * afterwards must have come from disk. Failures are provoked for real: FullDisk caps the size of
 * files, a child process kills itself after a flush, and stored files are overwritten with damaged
 * content.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file of this process can grow beyond that size.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the tested code can handle.
    explicit FullDisk(rlim_t maxFileBytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers the soft limit alone, because an ordinary process could not raise the hard one
        // again.
        const rlimit limit{maxFileBytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so the signal stays ignored for as long as the
        // cap is in force.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int);
};

class StorageTest : public EngineTest {};

TEST_F(StorageTest, PrefsKeepTheirTypesAndOnlyWhatWasFlushed) {
    // The length is given because of the zero byte inside: é takes two bytes, then come the zero,
    // the quote and the x.
    const std::string text("é\0'x", 5);
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("deleted", "");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::DeleteKey("deleted");
    ASSERT_TRUE(Prefs::Flush());
    // Neither this nor the next line is flushed, so the restart must undo both.
    Prefs::DeleteAll();
    Prefs::SetInt("unflushed", 1);

    RestartEngine();
    EXPECT_EQ(Prefs::Snapshot(), json::Value::Object({{"float", 2}, {"int", -3}, {"text", text}}));
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    // A number stored as a float is not converted for GetInt. The wrong type gives the fallback,
    // as a missing key would.
    EXPECT_EQ(Prefs::GetInt("float", 9), 9);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(StorageTest, PrefsAreFlushedAfterThePauseAndQuitHandlers) {
    Prefs::SetInt("early", 1);
    // The handler writes while the pause is being handled and nobody calls Flush, so the value
    // survives only if the engine flushes after its handlers.
    Application::OnPause().Add([] { Prefs::SetInt("paused", 1); });
    engine->SetPaused(true);
    RestartEngine();
    EXPECT_TRUE(Prefs::HasKey("paused"));

    Application::OnQuit().Add([] { Prefs::SetInt("quit", 1); });
    engine->Shutdown();
    RestartEngine();
    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"early", "paused", "quit"}));
}

TEST_F(StorageTest, FlushedPrefsSurviveAKill) {
    const auto saveAndDie = [] {
        Prefs::SetInt("gold", 7);
        Prefs::Flush();
        kill(getpid(), SIGKILL);
    };
    // The death test runs the lambda in a child process, so the 7 read by the parent can have come
    // only through the file.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Prefs::GetInt("gold"), 7);
}

TEST_F(StorageTest, AFullDiskKeepsTheLastSaveAndALaterFlushCatchesUp) {
    Prefs::SetString("user", "old");
    Prefs::SetString("hash", "old");
    ASSERT_TRUE(Prefs::Flush());
    RestartEngine();

    const std::string large(500000, 'n');
    const auto saveLarge = [&] {
        // "hash" is small and would fit under the limit by itself. Both keys must still read "old"
        // afterwards, which shows that a flush saves everything or nothing.
        Prefs::SetString("hash", "new");
        Prefs::SetString("user", large);
        return Prefs::Flush();
    };
    {
        const FullDisk full(1024);
        EXPECT_FALSE(saveLarge());
        RestartEngine();
        EXPECT_EQ(Prefs::Snapshot(), json::Value::Object({{"user", "old"}, {"hash", "old"}}));
        EXPECT_FALSE(saveLarge());
    }
    // Nothing is set again: the values of the failed flush are still in memory and go out now that
    // the limit is lifted.
    EXPECT_TRUE(Prefs::Flush());
    RestartEngine();
    EXPECT_EQ(Prefs::GetString("user"), large);
}

TEST_F(StorageTest, ACorruptPrefsFileIsSetAside) {
    // The long value makes the file large enough for the damage below to fall inside it.
    Prefs::SetString("user", std::string(20000, 'u'));
    Prefs::Flush();
    RestartEngine();
    const std::string path = Files::DataPath("prefs.db");
    const std::string sound = Files::Read(path).value();
    // Three kinds of damage: no database at all, a file cut in half, and bytes 4096 to 8191
    // overwritten while the start stays intact.
    const std::string damaged[] = {
        "this is not a database",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\x55'),
    };

    for (const std::string& content : damaged) {
        // Preferences are loaded at first use, so the file must be swapped after a restart and
        // before the call to Keys, which finds the damage and moves the file aside. The restart
        // that ends each round prepares the next swap.
        Files::Replace(path, content);
        EXPECT_TRUE(Prefs::Keys().empty());
        EXPECT_EQ(Files::Read(path + ".corrupt"), content);
        Prefs::SetInt("gold", 1);
        EXPECT_TRUE(Prefs::Flush());
        RestartEngine();
        EXPECT_EQ(Prefs::GetInt("gold"), 1);
        RestartEngine();
    }
}

TEST_F(StorageTest, FilesArePrivateAndNeverHalfWritten) {
    const std::string path = Files::DataPath("logs/a.txt");
    ASSERT_TRUE(Files::Replace(path, "one"));
    ASSERT_TRUE(Files::Append(path, " two"));
    {
        // "one two" takes 7 of the 16 bytes allowed, so part of the append could still be written.
        // The file must nevertheless keep its old content.
        const FullDisk full(16);
        EXPECT_FALSE(Files::Replace(path, std::string(100, 'x')));
        EXPECT_FALSE(Files::Append(path, std::string(100, 'x')));
    }
    EXPECT_EQ(Files::Read(path), "one two");
    // A failed replacement leaves no temporary file behind.
    EXPECT_EQ(Files::List(Files::DataPath("logs")), std::vector<std::string>{"a.txt"});
    EXPECT_FALSE(Files::Read(Files::DataPath("logs")));

    Prefs::SetInt("gold", 1);
    Prefs::Flush();
    // Walks folders as well as files: none may grant rights to group or others.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
}

TEST_F(StorageTest, SettingsAreOverriddenOneByOneAndMayNameEachOther) {
    Files::Replace(Files::DataPath("settings.json"),
                   R"({"port":1,"host":"h:{port}","url":"{host}/{0}","loop":"{loop}"})");
    Settings::Set("port", 8080);
    // Names are resolved in turn: {host} becomes h:{port}, and {port} becomes 8080, since Set
    // outranks the file. {0} names no setting and stays, and a setting that names itself stays as
    // it is.
    EXPECT_EQ(Settings::GetString("url"), "h:8080/{0}");
    EXPECT_EQ(Settings::GetString("loop"), "{loop}");
    const std::string shipped = Settings::GetString("signingConstant");
    EXPECT_NE(shipped, "");

    // The closing brace is missing, so the whole file is ignored and the shipped value applies.
    Files::Replace(Files::DataPath("settings.json"), R"({"signingConstant":"x")");
    RestartEngine();
    EXPECT_EQ(Settings::GetString("signingConstant"), shipped);
}

TEST(Database, BindsParametersAndRollsBackWhatIsNotCommitted) {
    Database database(":memory:");
    database.ExecuteScript("CREATE TABLE players (name TEXT UNIQUE, gold INTEGER)");
    const std::string name = "x'); DROP TABLE players; --";
    // Bound as a parameter, the quote and the SQL in the name remain plain text, as the row read
    // back below shows.
    EXPECT_EQ(database.Execute("INSERT INTO players VALUES (?, ?)", {name, 5}), 1);
    {
        // Leaving the block without a commit rolls back, so the gold set to 0 here is 5 again
        // afterwards.
        const DatabaseTransaction transaction(database);
        database.Execute("UPDATE players SET gold = ?", {0});
        EXPECT_THROW(database.Execute("INSERT INTO players VALUES (?, ?)", {name, 1}), DatabaseError);
    }
    EXPECT_EQ(database.QueryRow("SELECT name, gold FROM players"), (SqlRow{name, 5}));
    // A placeholder without a value is an error and is not taken as NULL.
    EXPECT_THROW(database.Query("SELECT gold FROM players WHERE name = ?"), DatabaseError);
}

TEST(DataFolderLock, ASecondGameIsKeptOutAndHandsOverItsLinks) {
    using Status = DataFolderLock::Status;
    const TemporaryFolder folder;
    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<DataFolderLock> first(folder.Path());
    EXPECT_EQ(first->GetStatus(), Status::Acquired);

    const DataFolderLock second(folder.Path());
    EXPECT_EQ(second.GetStatus(), Status::HeldByAnotherGame);
    EXPECT_TRUE(second.SendLink("tandix://a"));
    EXPECT_TRUE(second.SendLink("tandix://b"));
    // Links arrive in the order sent, and taking them empties the list.
    EXPECT_EQ(first->TakeLinks(), (std::vector<std::string>{"tandix://a", "tandix://b"}));
    EXPECT_TRUE(first->TakeLinks().empty());

    first.reset();
    EXPECT_EQ(DataFolderLock(folder.Path()).GetStatus(), Status::Acquired);
    // game.lock is a file, so no folder can exist beneath it.
    EXPECT_EQ(DataFolderLock(folder.Path() / "game.lock" / "below").GetStatus(), Status::Unwritable);
}

}  // namespace
}  // namespace tandix

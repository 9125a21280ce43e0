/*
 * Checks file lookup and writing, and the settings stored on top of them. A second Settings object
 * plays the part of the next run: it can know only what the first one wrote, by flush() or when it
 * was destroyed. The tests then spoil the file, the directory or the writing process, and look at
 * what such a new object still finds.
 */
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Settings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using FilesTest = EngineTest;
using SettingsTest = EngineTest;

TEST_F(FilesTest, LooksUnderSearchPathsThenThePackageAndInTheResourceDirectoryFirst)
{
    Files& files = Files::shared();
    files.setResourceDirectory("hd");
    files.addSearchPath("patch");
    // Every round writes to a place that takes precedence over the ones before, so each read must
    // return the newest file. "patch/hd/a.txt" wins over all the others.
    for (const std::string place : {"a.txt", "hd/a.txt", "patch/a.txt", "patch/hd/a.txt"}) {
        writeFile(place, place);
        EXPECT_EQ(files.read("a.txt"), place);
    }
    // An absolute path bypasses the search.
    EXPECT_EQ(files.read(folder() / "a.txt"), "a.txt");
    // Only files count, so a directory does not exist here.
    EXPECT_FALSE(files.exists("hd"));
    EXPECT_FALSE(files.exists(""));
}

TEST_F(FilesTest, ReportsAMissingFileOnceAndOnlyWhileAskedTo)
{
    Files& files = Files::shared();
    files.setReportsMissing(false);
    EXPECT_FALSE(files.read("optional.png"));
    files.setReportsMissing(true);
    EXPECT_FALSE(files.read("lost.png"));
    EXPECT_FALSE(files.read("lost.png"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("lost.png")));
}

TEST_F(FilesTest, WritesAnyBytesIntoAWritableDirectoryThatItCreates)
{
    Files& files = Files::shared();
    files.setWritableDirectory(folder() / "new/data");
    const std::string path = files.writableDirectory() + "file";
    EXPECT_EQ(path, folder() / "new/data/file");

    // The second round replaces 200,001 bytes with none, so nothing of the longer content may
    // remain.
    for (const std::string& bytes : {std::string(200'000, '\0') + "\xFF", ""s}) {
        EXPECT_TRUE(Files::writeAtomically(path, bytes));
        EXPECT_EQ(files.read(path), bytes);
    }
    // The path is a file by now, so it can neither become a directory nor hold one.
    EXPECT_FALSE(Files::makeDirectories(path));
    EXPECT_FALSE(Files::writeAtomically(path + "/below", "x"));
}

TEST_F(FilesTest, NewDirectoriesAreOpenToAllThatTheUmaskAllows)
{
    // With no bits masked, the mode on disk is the mode that was asked for. The mask belongs to
    // the whole process and is restored before any assertion can leave the test.
    const mode_t before = ::umask(0);
    const bool made = Files::makeDirectories(folder() / "downloads/json");
    ::umask(before);
    ASSERT_TRUE(made);
    for (const char* name : {"downloads", "downloads/json"}) {
        struct stat status {};
        ASSERT_EQ(::stat((folder() / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0777u) << name;
    }
}

TEST_F(SettingsTest, ValuesComeBackWithTheirTypesInTheNextRun)
{
    // The suffix keeps the zero byte, which would otherwise end the string. It serves as key and
    // value, so both must survive line breaks and percent signs.
    const std::string awkward = "武士 100%\n\0\xFF%"s;
    {
        Settings settings;
        settings.setBool("first run", false);
        settings.setInt("server", -7);
        settings.setFloat("volume", 0.1f);
        settings.setString(awkward, awkward);
        settings.setString("empty", "");
        settings.setInt("gone", 1);
        settings.flush();
        // Removed after the flush, so the file still holds the key until the destructor writes
        // again.
        settings.remove("gone");
    }
    const Settings settings;
    EXPECT_FALSE(settings.getBool("first run", true));
    EXPECT_EQ(settings.getInt("server"), -7);
    // An integer can be read as a float, but not as a string, which gives the fallback.
    EXPECT_EQ(settings.getFloat("server"), -7);
    EXPECT_EQ(settings.getString("server", "fallback"), "fallback");
    EXPECT_EQ(settings.getFloat("volume"), 0.1f);
    EXPECT_EQ(settings.getString(awkward), awkward);
    // A stored empty string is a value and does not yield to the fallback.
    EXPECT_EQ(settings.getString("empty", "fallback"), "");
    EXPECT_FALSE(settings.find("gone"));
}

TEST_F(SettingsTest, ATransientValueHidesTheStoredOneAndNeverReachesTheFile)
{
    {
        Settings settings;
        settings.setString("cipher_key", "stored");
        settings.setTransient("cipher_key", std::string("for this run"));
        settings.setTransient("signing_salt", 9);
        EXPECT_EQ(settings.getString("cipher_key"), "for this run");
        EXPECT_EQ(settings.getFloat("signing_salt"), 9);
        // Changes the stored value underneath, while the transient one stays in front until the
        // object is gone.
        settings.setString("cipher_key", "stored again");
        EXPECT_EQ(settings.getString("cipher_key"), "for this run");
    }
    const Settings settings;
    EXPECT_EQ(settings.getString("cipher_key"), "stored again");
    EXPECT_FALSE(settings.find("signing_salt"));
}

TEST_F(SettingsTest, WhatTheGameSetIsOnDiskInTheBackgroundAndAfterTheEnd)
{
    Settings::shared().setInt("volume", 3);
    Director::shared().enterBackground();
    // A new object reads from disk, past whatever the shared one holds in memory.
    EXPECT_EQ(Settings().getInt("volume"), 3);

    Settings::shared().setInt("volume", 4);
    Director::shutDown();
    // Points the services used after the shutdown at the same folder again.
    Files::shared().setWritableDirectory(folder());
    EXPECT_EQ(Settings().getInt("volume"), 4);
}

TEST_F(SettingsTest, ADamagedFileGivesOneWarningAndKeepsItsSoundLines)
{
    // Bad are the first line, a number too large for an int, an escape with one digit, and a last
    // line without its line break. Only "receipt" is whole.
    writeFile(Settings::kFileName, "\xFF\0\ni big 99999999999\ns odd %4\ns receipt abc\ni cut 12"s);
    for (int run = 0; run < 2; ++run) {
        const Settings settings;
        EXPECT_EQ(settings.getString("receipt"), "abc");
        for (const char* key : {"big", "odd", "cut"})
            EXPECT_FALSE(settings.find(key)) << key;
    }
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(Settings::kFileName)));
}

TEST_F(SettingsTest, AKillInTheMiddleOfAWriteLeavesTheLastGoodFile)
{
    Settings settings;
    settings.setString("receipt", "good");
    ASSERT_TRUE(settings.flush());

    // The limit and the handler are set in the child alone, so the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The kernel raises SIGXFSZ when the write reaches the limit.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        // SIGKILL ends the child on the spot, with no destructor or cleanup to finish the write.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        settings.setString("receipt", std::string(1000, 'x'));
        settings.flush();
        // Reached only if the write fitted the limit; it leaves without running the parent's exit
        // code a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Without this check a child that was never interrupted would pass as proof.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Settings().getString("receipt"), "good");
}

TEST_F(SettingsTest, AFailedFlushIsReportedAndTriedAgain)
{
    Files::shared().setWritableDirectory(folder() / "data");
    Settings settings;
    settings.setInt("level", 3);
    // Succeeds only on an empty directory, which it is because nothing has been flushed yet.
    std::filesystem::remove(folder() / "data");
    EXPECT_FALSE(settings.flush());
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(Settings::kFileName)));

    Files::makeDirectories(folder() / "data");
    // The failed attempt must leave the change marked as unsaved, or this flush would have nothing
    // to write.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings().getInt("level"), 3);
}

} // namespace

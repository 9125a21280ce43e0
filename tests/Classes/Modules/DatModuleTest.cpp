/*
 * Checks how the store loads and indexes its tables, and how file names are turned into paths.
 * Each test writes small files into the test folder, where the download subfolder holds updates
 * and the rest counts as packaged, then calls a loader and compares the resulting JSON. Loaders
 * differ in which of the two places they read. Loaded tables and level files stay in memory until
 * they are loaded again or the module is purged, so the order of writing and loading matters.
 */
#include "Modules/DatModule.h"

#include "Engine/Base/WorkCounters.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/Level/CampaignData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

using JsonBox::Value;
using namespace std::string_literals;

namespace {

class DatModuleTest : public EngineTest {
protected:
    // Asks for the shared module on each use, because some tests purge it and a reference kept
    // from before would lead to the old one.
    static DatModule& store() { return *DatModule::sharedDatModule(); }

    // Takes the rows as JSON text and splices them in unchecked, so the caller has to pass a
    // complete array.
    void writeTable(const std::string& name, const std::string& rows) const
    {
        writeFile(name, R"({"base":{"base":)" + rows + "}}");
    }
};

} // namespace

// The index maps ids to row numbers and replaces any earlier one, so "old" is gone. ID is
// preferred to id: row 0 is listed as A and not as B. Row 2 has a numeric ID and ends up under the
// empty key. D occurs in rows 3 and 4, and the later row wins.
TEST_F(DatModuleTest, IndexesRowsByEitherId)
{
    Value table = Value::parse(
        R"({"dict":{"old":9},"base":{"base":[{"ID":"A","id":"B"},{"id":"C"},{"ID":7},{"id":"D"},{"ID":"D"}]}})");
    DatModule::genDictData(&table);
    EXPECT_EQ(table["dict"].toJson(), R"({"":2,"A":0,"C":1,"D":4})");
}

// Both tables exist in both places with different content. The items come from the download folder
// and get an index, whereas the formations come from the package and get none.
TEST_F(DatModuleTest, LoadsEachTableFromItsOwnPlace)
{
    for (const std::string name : {"json/item_base.json", "json/formation.json"}) {
        writeTable(name, R"([{"ID":"packaged"}])");
        writeTable("download/" + name, R"([{"ID":"downloaded"}])");
    }
    writeFile("json/stringlist.json", R"({"StringList":{"String":[{"id":"yes"}]}})");
    store().loadGlobalData();
    store().loadStringData();

    EXPECT_EQ(store()._itemTable["dict"].toJson(), R"({"downloaded":0})");
    EXPECT_EQ(store()._formationTable.toJson(), R"({"base":{"base":[{"ID":"packaged"}]}})");
    EXPECT_EQ(store()._stringTable["StringList"]["String"].size(), 1u);
    // No file was written for these tables, and a missing file leaves them null.
    EXPECT_TRUE(store()._skillTable.isNull());
    EXPECT_TRUE(store()._titleTable.isNull());
}

// The scores are text in the file but become numbers in the rank list. For each mark the file
// named b plus its id is loaded, so mark 7 brings in b7.json.
TEST_F(DatModuleTest, BuildsTitleRanksAndMarkDetails)
{
    writeTable("download/json/title.json", R"([{"ID":"1","score":"0"},{"ID":"2","score":"1500"}])");
    writeFile("download/json/marklist.json", R"({"base":{"mark":[{"id":"7"},{"id":"/../../../secret"}]}})");
    writeFile("download/json/b7.json", "[7]");
    // Makes the folder b exist, so that download/json/b/../../../secret.json would lead to a real
    // file. The null detail then comes from the refusal and not from a path that fails to resolve.
    writeFile("download/json/b/present.json", "[]");
    writeFile("secret.json", "[1]");
    store().loadGlobalData();

    EXPECT_EQ(store()._titleTable["rank"].toJson(), "[0,1500]");
    EXPECT_EQ(store()._markDetails.toJson(), R"({"/../../../secret":null,"7":[7]})");
    EXPECT_EQ(takeWarnings().size(), 1u) << "the mark that names a file outside is refused once";
}

TEST_F(DatModuleTest, AMissingFileKeepsTheTargetAndABrokenOneClearsIt)
{
    Value target = 1;
    DatModule::loadJsonFile("missing.json", &target);
    EXPECT_EQ(target, Value(1));

    writeFile("broken.json", "{\n,}");
    DatModule::loadJsonFile("broken.json", &target);
    EXPECT_TRUE(target.isNull());
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::StartsWith("broken.json: line 2")));
}

// Levels count from 1, so level 2 of the farm is its second entry, f2. Level 0 and level 3 lie
// just outside the list, and INT_MIN is a value from which 1 cannot be subtracted without
// overflow. An unknown building gives null as well.
TEST_F(DatModuleTest, FindsABuildingsLevelOrNull)
{
    writeTable("json/city0.json", R"([{"id":"hq","base":["h1"]},{"id":"farm","base":["f1","f2"]}])");
    store().loadCityData();

    EXPECT_EQ(store().getBuildingData("farm", 2).getString(), "f2");
    for (const int level : {INT_MIN, 0, 3})
        EXPECT_TRUE(store().getBuildingData("farm", level).isNull()) << level;
    EXPECT_TRUE(store().getBuildingInfo("moat").isNull());
}

TEST_F(DatModuleTest, NamesTheChosenServer)
{
    // The first server is left empty, so a lookup that ignored the chosen index would find neither
    // id nor name.
    store()._loginData =
        Value::parse(R"({"data":{"game_server":[{},{"server_id":8,"server_name":"尾张"}]}})");
    store()._serverIndex = 1;
    EXPECT_EQ(store().getServerID(), 8);
    EXPECT_EQ(store().getServerName(), "尾张");
}

TEST_F(DatModuleTest, APurgeStartsAfresh)
{
    const std::string firstFont = store().getTtfFontName();
    store().setPostfix("_jp");
    store()._itemTable = 1;
    EXPECT_NE(store().getTtfFontName(), firstFont);
    runFrames(1);

    // Watches the old module without keeping it alive. It still exists right after the purge and
    // is gone one frame later, so a pointer obtained earlier must not be kept across frames.
    const engine::WeakPtr<DatModule> former = &store();
    DatModule::purgeDatModule();
    EXPECT_EQ(store().getPostfix(), "_sc");
    EXPECT_EQ(store().getTtfFontName(), firstFont);
    EXPECT_TRUE(store()._itemTable.isNull());
    EXPECT_TRUE(former);
    runFrames(1);
    EXPECT_FALSE(former);
}

// Dots inside a name are allowed, as in a..b and ..c; only a whole component of two dots is
// refused.
TEST_F(DatModuleTest, UpgradablePathsStayInTheDownloadFolder)
{
    for (const std::string name : {"json/item_base.json", "a..b/..c"})
        EXPECT_EQ(getUpgradablePathFromRelativePath(name), (folder() / "download" / name).string());
    // Refused are an absolute path, components that climb, even where a/.. would end at the folder
    // itself, a backslash and an embedded zero byte. The s suffix keeps the full length of the
    // last name, which would otherwise end at the zero. Each of the seven yields an empty path and
    // one warning.
    for (const std::string& name : {"/etc/passwd"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "a\\b"s, "a\0b"s})
        EXPECT_EQ(getUpgradablePathFromRelativePath(name), "") << name;
    EXPECT_EQ(takeWarnings().size(), 7u);
}

TEST_F(DatModuleTest, AnUpdatedFileIsTakenBeforeThePackagedOne)
{
    // Normalises the path, so that a different spelling of the same location does not fail the
    // comparison.
    const auto found = [](const std::string& name) {
        return std::filesystem::path(getUpdatedOrPackagedPath(name)).lexically_normal();
    };
    writeFile("anim/npc_red.sprites", "packaged");
    EXPECT_EQ(found("anim/npc_red.sprites"), (folder() / "anim/npc_red.sprites").lexically_normal());
    writeFile("download/anim/npc_red.sprites", "updated");
    EXPECT_EQ(found("anim/npc_red.sprites"), (folder() / "download/anim/npc_red.sprites").lexically_normal());
    // Neither an empty name nor a missing file may yield the download folder itself.
    EXPECT_EQ(getUpdatedOrPackagedPath(""), "");
    EXPECT_EQ(getUpdatedOrPackagedPath("anim/npc_blue.sprites"), "");
}

TEST_F(DatModuleTest, LevelFilesAreReadOnceUntilTheTablesAreLoadedAgain)
{
    // Reads the engine's count of files read. An unchanged count shows that an answer came from
    // memory.
    const auto reads = [] { return engine::WorkCounters::shared().filesRead.load(); };
    writeFile("download/level/1/data.json", R"({"EnemyPosList":{"name":"old"}})");
    EXPECT_EQ(campaign::loadLevelFile(1, "data.json")["EnemyPosList"]["name"].getString(), "old");
    const auto readsBefore = reads();
    EXPECT_EQ(campaign::loadLevelFile(1, "data.json")["EnemyPosList"]["name"].getString(), "old");
    EXPECT_TRUE(campaign::loadLevelFile(1, "dialogue.json").isNull());
    // A missing file gives null both times and leaves the count as it was.
    EXPECT_TRUE(campaign::loadLevelFile(1, "dialogue.json").isNull());
    EXPECT_EQ(reads(), readsBefore);

    // The updater replaces the file and then loads the tables again.
    writeFile("download/level/1/data.json", R"({"EnemyPosList":{"name":"new"}})");
    // Loading the tables also drops the remembered level files, so the new content is read.
    store().loadGlobalData();
    EXPECT_EQ(campaign::loadLevelFile(1, "data.json")["EnemyPosList"]["name"].getString(), "new");

    writeFile("download/level/1/data.json", R"({"EnemyPosList":{"name":"after a restart"}})");
    // Purging the module drops them too; without this call the level would still answer "new".
    DatModule::purgeDatModule();
    EXPECT_EQ(campaign::loadLevelFile(1, "data.json")["EnemyPosList"]["name"].getString(), "after a restart");
}

/*
 * Checks how a list of resource files is read and compared with a newer one, and how a broken
 * download is resumed. A list is parsed from text, planUpdate splits the difference into paths to
 * drop, entries to fetch and a settled list, and PartialDownload keeps the bytes of a failed
 * transfer in a file so that the next request can start after them. The download tests work on a
 * real folder under the system's temporary directory, which is made and removed around each test.
 */
#include "Scenes/Title/Layers/Menus/Upgrade/ResourceList.h"
#include "Engine/Services/Http.h"
#include "Scenes/Title/Layers/Menus/Upgrade/PartialDownload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Paths = ResourceList::Paths;

TEST(ResourceList, RefusesJunkAndPathsThatLeaveTheFolder)
{
    for (const char* text :
         {"", "junk", "[]", R"({"version":2})", R"({"data":{}})",
          R"({"data":[{"path":"/etc/passwd","md5":""}]})", R"({"data":[{"path":"a/../../x","md5":""}]})",
          R"({"data":[{"path":"..","md5":""}]})", R"({"data":[{"path":"a\\b","md5":""}]})",
          R"({"data":[{"path":"a\u0000b","md5":""}]})", R"({"data":[{"path":"","md5":""}]})",
          R"({"data":[{"md5":"x"}]})"})
        EXPECT_FALSE(ResourceList::parse(text, Paths::Refuse)) << text;

    // Paths::Skip leaves out the bad entry and keeps the rest, where Paths::Refuse rejects the
    // whole list. Two dots inside a file name are allowed; only a path part that is ".." leads out
    // of the folder.
    const auto list = ResourceList::parse(
        R"({"version":7,"data":[{"path":"json/a..b.json","md5":"m1"},{"path":"../x","md5":"m2"}]})",
        Paths::Skip);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->version, 7);
    ASSERT_EQ(list->entries.size(), 1u);
    EXPECT_EQ(list->entries[0].path, "json/a..b.json");
}

TEST(ResourceList, PlanKeepsUnchangedEntriesDropsLostPathsAndFetchesTheRest)
{
    const ResourceList current{1, {{"a", "1"}, {"b", "2"}, {"gone", "3"}, {"twice", "4"}, {"twice", "4"}}};
    const ResourceList next{2, {{"a", "1"}, {"b", "9"}, {"c", "5"}, {"d", "6"}, {"twice", "4"}}};
    // The predicate says which entries need no download although the current list lacks them; here
    // that is "d".
    const UpdatePlan plan =
        planUpdate(current, next, [](const ResourceList::Entry& e) { return e.path == "d"; });
    // "twice" stands two times in the current list and once in the next, so it is reported as
    // dropped and yet stays settled once.
    EXPECT_EQ(plan.dropped, (std::vector<std::string>{"gone", "twice"}));
    ASSERT_EQ(plan.downloads.size(), 2u);
    EXPECT_EQ(plan.downloads[0].path, "b");
    EXPECT_EQ(plan.downloads[1].path, "c");
    // Only what both lists agree on is kept as current while files change; "d" is checked by its digest.
    const auto settled = ResourceList::parse(plan.settled.text(), Paths::Refuse);
    ASSERT_TRUE(settled);
    // The settled list keeps the old version 1, so it does not pass for the finished version 2.
    EXPECT_EQ(settled->version, 1);
    ASSERT_EQ(settled->entries.size(), 2u);
    EXPECT_EQ(settled->entries[0].path, "a");
    EXPECT_EQ(settled->entries[1].path, "twice");

    // Without a current list there is nothing to drop or settle, and all five entries are fetched.
    const UpdatePlan firstRun = planUpdate(std::nullopt, next, [](const auto&) { return false; });
    EXPECT_TRUE(firstRun.dropped.empty());
    EXPECT_TRUE(firstRun.settled.entries.empty());
    EXPECT_EQ(firstRun.downloads.size(), next.entries.size());
}

class PartialDownloadTest : public testing::Test {
protected:
    PartialDownloadTest() { std::filesystem::create_directories(_folder); }
    ~PartialDownloadTest() override { std::filesystem::remove_all(_folder); }

    std::string partText() const
    {
        std::ifstream in(_download.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static engine::HttpResponse answer(int status, std::string body, std::string error = {})
    {
        return {"t", status, std::move(body), std::move(error)};
    }

    // Must be declared before `_download`, whose initializer reads it.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / "tavrosk-partial-test";
    PartialDownload _download{(_folder / "file.json").string()};
};

TEST_F(PartialDownloadTest, KeepsOnlyContentAndJoinsItToTheRest)
{
    EXPECT_EQ(_download.resumeOffset(), 0u);
    // The last argument is the offset at which the request began: these four bytes start at 0, and
    // the "45" further down starts at 4.
    _download.keep(answer(206, "0123", "cut short"), 0);
    EXPECT_EQ(_download.resumeOffset(), 4u);

    // An error page is no content: the part stays as it was.
    _download.keep(answer(500, "<html>oops</html>", "status 500"), 4);
    EXPECT_EQ(partText(), "0123");
    _download.keep(answer(206, "45", "cut short"), 4);
    EXPECT_EQ(partText(), "012345");

    // Status 206 at offset 6 is joined to the six bytes kept; status 200 carries the whole file,
    // so the kept part is ignored.
    EXPECT_EQ(_download.completed(answer(206, "6789"), 6), "0123456789");
    EXPECT_EQ(_download.completed(answer(200, "whole"), 0), "whole");
    // A part that does not end where the request began is not joined.
    EXPECT_EQ(_download.completed(answer(206, "6789"), 3), "6789");
}

TEST_F(PartialDownloadTest, AFailureWithoutBytesForgetsThePart)
{
    _download.keep(answer(206, "0123", "cut short"), 0);
    _download.keep(answer(0, "", "no connection"), 4);
    EXPECT_FALSE(std::filesystem::exists(_download.path()));
}

TEST(Md5, IsWrittenInLowerCaseHex)
{
    // The digests are compared as text. Both contain a byte below 16, such as the 01 in the
    // second, so a byte written without its leading zero would fail too.
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace

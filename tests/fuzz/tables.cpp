// A table that an update can replace, as its file: the first byte chooses which, the rest is its text.
// The game loads it with its others, files the family marks' details that it names, and reads it as the
// town's menus do: rows by id, names, levels, pictures, marks and push rewards.

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using JsonBox::Value;

namespace {

/// The downloaded tables whose rows the menus look up by id.
constexpr std::array kTables = {
    "soldier_base.json", "samuri_base.json", "item_base.json", "samuri_exp.json",  "skill_base.json",
    "tech_base.json",    "stagelist.json",   "message.json",   "boardpost.json",   "title.json",
    "marklist.json",     "markexp.json",     "base_push.json", "promotion.json",   "vassal.json",
    "effects.json",      "bonus_daily.json", "scombo.json",    "evolution_base.json", "faq.json",
};
constexpr std::size_t kMaxText = 1 << 16;

std::string g_folder;

/// Ids to look up: those of the table's rows, by either spelling of the member, and the marks' ids.
std::vector<std::string> idsIn(const Value& table)
{
    std::vector<std::string> ids;
    for (const Value& row : table["base"]["base"].getArray())
        for (const char* key : {"ID", "id"})
            if (row[key].isString())
                ids.push_back(row[key].getString());
    for (const Value& mark : table["base"]["mark"].getArray())
        if (mark["id"].isString())
            ids.push_back(mark["id"].getString());
    return ids;
}

void readAsMenusDo(const std::string& id)
{
    DatModule& store = *DatModule::sharedDatModule();
    std::string a, b, c, d, e;
    (void)DatModuleUtil::getHeadIconFilenameBySamuriID(id);
    (void)DatModuleUtil::getLevelByExp(id, 100000);
    (void)DatModuleUtil::localized(DatModuleUtil::tableRow(store._itemTable, id), "name");
    (void)DatModuleUtil::getMarkIconFilename(id, 3);
    (void)DatModuleUtil::getMarkEffects(id, 2, a, b, c, d, e);
    (void)DatModuleUtil::getMarkSamuriNames(id, a, b, c);
    bool one = false, two = false, three = false;
    (void)DatModuleUtil::getMarkStatus(id, one, two, three);
    DatModuleUtil::getPushRewardInfo(id, a, b, c, d);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    std::string name = (std::filesystem::temp_directory_path() / "tavrosk-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data()))
        std::abort();
    g_folder = name + "/";
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    std::filesystem::create_directories(g_folder + "download/json");
    engine::Files::shared().setPackageDirectory(g_folder);
    engine::Files::shared().setWritableDirectory(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > kMaxText)
        return 0;
    const std::string path = g_folder + "download/json/" + kTables[data[0] % kTables.size()];
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data) + 1, std::streamsize(size - 1));
    DatModule& store = *DatModule::sharedDatModule();
    store.loadGlobalData();
    store.loadEffectsData();
    for (int level = -1; level < 4; ++level)
        (void)DatModuleUtil::getMaxExpByLevel(level);
    const Value table = Value::parse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::size_t looked = 0;
    for (const std::string& id : idsIn(table))
        if (looked++ < 64)
            readAsMenusDo(id);
    std::filesystem::remove(path);
    DatModule::purgeDatModule();
    return 0;
}

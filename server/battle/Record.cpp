#include "server/battle/Record.h"

#include "server/Tables.h"

namespace server {

BattleTables contentBattleTables()
{
    return {contentTable("json/samuri_base.json"), contentTable("json/soldier_base.json"),
            contentTable("json/skill_base.json")};
}

JsonBox::Value fightRecord(const BattleSide& first, const BattleSide& second, const BattleTables& tables,
                           std::uint64_t seed)
{
    return JsonBox::Object{{"base", simulateBattle(first, second, tables, seed)}};
}

} // namespace server

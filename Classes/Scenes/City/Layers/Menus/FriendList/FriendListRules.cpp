/*
 * Sorts the friend list for display and decides how its ranks, helped marks and names are shown,
 * without keeping any state.
 */
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"

#include "Modules/DatModuleUtil.h"

namespace friends {

JsonBox::Value ordered(const JsonBox::Value& entries)
{
    JsonBox::Array list;
    for (const int status : {kReceived, kFriend, kSent})
        for (const JsonBox::Value& entry : entries.getArray())
            if (entry["status"].isInteger() && entry["status"].getInt() == status)
                list.push_back(entry);
    return JsonBox::Value(std::move(list));
}

std::string rowRank(int rank)
{
    return rank < 1 ? "N/A" : std::to_string(rank);
}

// Rank 0 shows as "0" here but as "N/A" in rowRank.
std::string cardRank(int rank)
{
    return rank == -1 ? "N/A" : std::to_string(rank);
}

bool helped(const JsonBox::Value& entry)
{
    return entry["can_help"].getInt() == 0;
}

bool needsCharacterLabels(const std::string& name)
{
    JsonBox::Array characters;
    DatModuleUtil::getCharArrayInUTF8String(name, &characters);
    // In UTF-8 four bytes begin above U+FFFF, where most emoji lie.
    for (const JsonBox::Value& character : characters)
        if (character.getString().size() > 3)
            return true;
    return false;
}

} // namespace friends

/*
 * Turns a refusal code into the Chinese sentence that a player or the log reads. Gateway::response
 * sends this text in place of the number when a reply asks for words, and the game-server login
 * writes it to its log. The function keeps no state and returns string literals, so a caller may
 * hold the pointer and must not free it.
 */
#include "server/Errors.h"

namespace server {

const char* errorText(ErrorCode code)
{
    // Each case returns by itself, so the order of the cases does not matter and need not follow
    // the numbers.
    switch (code) {
    case ErrorCode::SessionExpired:
        return "登录已过期，请重新登录";
    case ErrorCode::UnknownRequest:
        return "服务器不认识这个请求";
    case ErrorCode::MalformedRequest:
        return "请求的内容不完整";
    case ErrorCode::ServerFault:
        return "服务器出了点问题，请稍后再试";
    // The text says that the change did not count, which holds because Gateway::run drops the
    // handler's copy of the state when a sum overflows.
    case ErrorCode::SumTooLarge:
        return "数目太大，这次改动没有算数。";
    // Points to the device's time because the gateway compares the batch's stamp with its own
    // clock.
    case ErrorCode::StaleBatch:
        return "这批请求已经过时，请检查设备的时间后再试。";
    case ErrorCode::SweepGoldShort:
        return "金币不足，扫荡不成";
    case ErrorCode::LoginRefused:
        return "登录凭证无效，请重新登录";
    case ErrorCode::OrderUnknown:
        return "找不到这笔订单，请重新购买";
    case ErrorCode::ReceiptUnreadable:
        return "支付凭证无法识别，请联系客服";
    case ErrorCode::NoEnergy:
        return "体力不足，请稍作休整或补充体力。";
    case ErrorCode::StageClosed:
        return "这一关尚未开启。";
    case ErrorCode::NameRefused:
        return "这个名号用不了，请换一个试试。";
    case ErrorCode::NameAlreadyChosen:
        return "主公已经有名号了。";
    case ErrorCode::NotEnoughCurrency:
        return "金币不足，买不下这件货物。";
    case ErrorCode::GoodsUnknown:
        return "商店里没有这件货物。";
    case ErrorCode::ItemMissing:
        return "行囊里没有这件道具。";
    case ErrorCode::SamuraiMissing:
        return "这位武将不在麾下。";
    // One wording for several kinds of duty, so the player is not told which of them holds the
    // samurai.
    case ErrorCode::SamuraiBusy:
        return "这位武将另有职守，不能这样做。";
    case ErrorCode::NotEquipment:
        return "这件道具不能装备在武将身上。";
    case ErrorCode::SlotEmpty:
        return "这一栏没有装备。";
    case ErrorCode::MaterialRefused:
        return "所选的武将中有不能作为材料的。";
    // The five stars here, and the rarity of five in RarityTooLow, are written out in the text, so
    // a change of either rule has to change the sentence too.
    case ErrorCode::PromotionCapped:
        return "这位武将已经晋升到五星，不能再晋升了。";
    case ErrorCode::RarityTooLow:
        return "只有稀有度五以上的武将才能晋升。";
    case ErrorCode::ItemWorn:
        return "这件装备已经有人佩戴了。";
    case ErrorCode::NoUpgradeRunning:
        return "这座建筑眼下没有在升级。";
    case ErrorCode::BuildingClosed:
        return "这座建筑尚未建成。";
    case ErrorCode::UpgradeRunning:
        return "工匠们还在施工，请等这次升级完成。";
    case ErrorCode::TopLevel:
        return "这座建筑已是最高等级。";
    case ErrorCode::AboveHeadquarters:
        return "其他建筑的等级不能高过天守阁，请先升级天守阁。";
    case ErrorCode::FriendAlreadyAsked:
        return "你们已是好友，或者请求还在等候回复。";
    case ErrorCode::FriendUnknown:
        return "找不到这位主公。";
    case ErrorCode::FriendHelpedToday:
        return "今天已经帮过这位好友了。";
    case ErrorCode::NotEnoughCoin:
        return "钱粮不足。";
    case ErrorCode::GarrisonTaken:
        return "这里已有武士驻守，请先将其撤下。";
    case ErrorCode::NotStationed:
        return "这位武士并未在此驻守。";
    case ErrorCode::NotDueYet:
        return "时候未到，请稍后再来。";
    case ErrorCode::BuildingTooLow:
        return "建筑等级不足。";
    case ErrorCode::NotEnoughKizuna:
        return "羁绊不足。";
    case ErrorCode::Resting:
        return "尚在冷却之中。";
    case ErrorCode::NotEnoughGold:
        return "金币不足。";
    case ErrorCode::TechniqueUnknown:
        return "没有这门技艺。";
    case ErrorCode::FormationClosed:
        return "这个阵型还没有开放那么多阵位。";
    // The way out that it names is the request "clear_forge_time", which sets the gathered
    // cooldown back to 0.
    case ErrorCode::ForgeLocked:
        return "锻造冷却已满，请先清除冷却。";
    case ErrorCode::ItemAboveBlacksmith:
        return "装备等级不能高过铁匠铺。";
    case ErrorCode::NotForgeable:
        return "这不是可锻造的装备。";
    case ErrorCode::PopulationFull:
        return "兵员已满，请先升级天守阁。";
    case ErrorCode::BranchChosen:
        return "寺院与神社只能择其一，主公已经选定了。";
    }
    // A value without a case ends here, so the result is never null, even for a number cast to
    // ErrorCode.
    return "未知错误";
}

} // namespace server

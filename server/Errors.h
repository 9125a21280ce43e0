#pragma once

namespace server {

/// Why the server refuses. The game shows the text of "sys_error" followed by the code.
enum class ErrorCode {
    SessionExpired = 1,
    UnknownRequest = 1001,
    MalformedRequest = 1002,
    ServerFault = 1003,
    /// A change that would take a counter, a currency or a stack beyond what it can hold.
    SumTooLarge = 1004,
    /// A game-server login whose token was not made for that player and server.
    LoginRefused = 15002,
    OrderUnknown = 2001,
    ReceiptUnreadable = 2002,
    /// A name that is empty, blank or too long.
    NameRefused = 3001,
    NameAlreadyChosen = 3002,
    NotEnoughCurrency = 3101,
    GoodsUnknown = 3102,
    ItemMissing = 3103,
    NoUpgradeRunning = 3104,
    /// Every point of energy is spent.
    NoEnergy = 1105,
    /// A stage that the player has not reached.
    StageClosed = 1106,
    /// Too little gold for a sweep.
    SweepGoldShort = 1107,
    // The town's buildings.
    BuildingClosed = 7101,
    UpgradeRunning = 7102,
    TopLevel = 7103,
    AboveHeadquarters = 7104,
    NotEnoughCoin = 7105,
    BranchChosen = 7106,
    // Friends.
    /// Already friends, or a request between the two waits.
    FriendAlreadyAsked = 9001,
    /// No such player, or no such friend or request.
    FriendUnknown = 9002,
    /// This friend has been helped today already.
    FriendHelpedToday = 9003,
};

/// The server's own wording, for its log and for the string table.
const char* errorText(ErrorCode code);

} // namespace server

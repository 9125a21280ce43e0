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
    /// A batch that came before, or whose time lies far from the server's clock.
    StaleBatch = 1005,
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
    /// A samurai id that the player does not own.
    SamuraiMissing = 5001,
    /// In the corps, on duty, a vassal or locked: not free for what was asked.
    SamuraiBusy = 5002,
    /// An item that no samurai can wear, or not in the slot named.
    NotEquipment = 5003,
    SlotEmpty = 5004,
    /// A merge or advancement material that may not be given up for that samurai.
    MaterialRefused = 5005,
    /// Five promotion stars are the most.
    PromotionCapped = 5006,
    /// Only samurai of rarity 5 and above advance.
    RarityTooLow = 5007,
    /// The item is worn by another samurai.
    ItemWorn = 5008,
    // Vassals and experience cards.
    /// A vassal position that the headquarters has not opened yet.
    VassalClosed = 5201,
    /// A vassal position that holds no record, so it has no attribute to refresh.
    VassalSeatEmpty = 5202,
    /// Too few souls to refresh an attribute.
    NotEnoughSouls = 5203,
    /// An item that is no experience card, or named twice.
    NotExpCard = 5204,
    GarrisonTaken = 7108,
    NotStationed = 7110,
    NotDueYet = 7111,
    BuildingTooLow = 7112,
    NotEnoughKizuna = 7113,
    Resting = 7114,
    NotEnoughGold = 7115,
    TechniqueUnknown = 7116,
    FormationClosed = 7117,
    ForgeLocked = 7118,
    ItemAboveBlacksmith = 7121,
    NotForgeable = 7120,
    /// Every training slot of the dojo is open already.
    AllSlotsOpen = 7122,
    HorseAboveStable = 7123,
    /// The headquarters has no room for more troops.
    PopulationFull = 3012,
    // Friends.
    /// Already friends, or a request between the two waits.
    FriendAlreadyAsked = 9001,
    /// No such player, or no such friend or request.
    FriendUnknown = 9002,
    /// This friend has been helped today already.
    FriendHelpedToday = 9003,
    // The tutorial.
    /// The step's action was refused, so the step is not saved.
    TutorialStepUndone = 10101,
    // Gift and invitation codes.
    /// No gift of that code.
    GiftCodeUnknown = 10501,
    /// The player has redeemed this gift code already.
    GiftCodeUsed = 10502,
    /// A gift asked for an account other than the session's.
    GiftAccountMismatch = 10503,
    /// No player has that invitation code.
    InvitationCodeUnknown = 10504,
    /// The player's own invitation code.
    InvitationOwnCode = 10505,
    /// The player has given the code of an inviter already.
    InvitationGiven = 10506,
    // The inbox, support mail and other players' details.
    /// A letter without a title or without a text.
    MailIncomplete = 9101,
    /// A title or a text beyond what support reads.
    MailTooLong = 9102,
    /// No letter of the player has that id.
    MailUnknown = 9103,
    /// No message of the player holds that fight.
    ReplayUnknown = 9201,
    // The arena.
    /// The headquarters has not reached the arena's level, or the ladder's season has not begun.
    ArenaClosed = 81000,
    /// Not among the rivals offered to the player.
    RivalUnknown = 81001,
    /// This friend has been fought today already.
    FoughtToday = 81002,
    /// No challenge energy is left.
    NoChallengeEnergy = 81003,
    /// The last challenge still cools down.
    ChallengeCooling = 81004,
    /// The challenge energy is at its limit.
    ChallengeEnergyFull = 81005,
    // The country war's sign-up, whose codes the game names itself.
    CountryFull = 80000,
    CountryNotOpen = 80001,
    RegistrationOver = 80002,
    /// Too little gold for the fee.
    CountryFeeShort = 80003,
    /// The corps to sign up is empty.
    CountryCorpsMissing = 80004,
    AlreadyRegistered = 80005,
    CountryServerExcluded = 80006,
    RegistrationNotStarted = 80007,
    /// No such fight of the country war.
    CountryBattleUnknown = 80008,
};

/// The server's own wording, for its log and for the string table.
const char* errorText(ErrorCode code);

} // namespace server

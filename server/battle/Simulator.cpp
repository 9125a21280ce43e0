#include "server/battle/Simulator.h"

#include "server/Chance.h"
#include "server/battle/Fighters.h"

#include <algorithm>
#include <cstdlib>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

using battle::Fighter;

constexpr int kRounds = 30;
constexpr int kListCount = 9;

/// The simulator's whole fight: the fighters, the dice, and the steps written so far.
class Fight {
public:
    Fight(std::vector<Fighter> fighters, const BattleTables& tables, std::uint64_t seed);
    void run();
    Value result() const;
    Array takeSteps() { return std::move(_steps); }

private:
    bool over() const;
    int aliveOn(int side) const;
    /// The side's hit points added up, as its strength bar shows them.
    int strengthOf(int side) const;
    void turn(Fighter& actor);
    void generalSkill(int side);
    std::vector<Fighter*> pickTargets(const Fighter& actor);
    Fighter* pickPartner(const Fighter& actor);
    /// Skill ids for the passes of a list: none, one or two.
    Array skills(int oneIn, int twoIn);
    int skill() { return _skillIds.empty() ? 0 : _skillIds[_chance.below(int(_skillIds.size()))]; }
    void hit(Fighter& target, int damage);

    std::vector<Fighter> _fighters;
    Chance _chance;
    std::vector<int> _skillIds;
    std::array<int, 2> _startHp{};
    std::array<bool, 2> _usedGeneralSkill{};
    std::array<bool, 2> _bossFell{};
    Array _steps;
};

Value emptyLists()
{
    Array lists(kListCount, Value(Array{}));
    return Value(std::move(lists));
}

Value indices(const std::vector<Fighter*>& fighters)
{
    Array list;
    for (const Fighter* fighter : fighters)
        list.emplace_back(fighter->index);
    return Value(std::move(list));
}

Fight::Fight(std::vector<Fighter> fighters, const BattleTables& tables, std::uint64_t seed)
    : _fighters(std::move(fighters)), _chance(seed)
{
    for (const Value& row : tables.skills["base"]["base"].getArray())
        if (const int id = std::atoi((row["ID"].isNull() ? row["id"] : row["ID"]).getString().c_str());
            id >= 1 && row["SkillEffect"].getString() != "0")
            _skillIds.push_back(id);
    for (const Fighter& fighter : _fighters)
        _startHp[fighter.side] += fighter.hp;
}

int Fight::aliveOn(int side) const
{
    return int(std::count_if(_fighters.begin(), _fighters.end(),
                             [side](const Fighter& f) { return f.side == side && f.alive(); }));
}

bool Fight::over() const
{
    return _bossFell[0] || _bossFell[1] || aliveOn(0) == 0 || aliveOn(1) == 0;
}

void Fight::run()
{
    std::vector<int> order(_fighters.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return _fighters[a].speed > _fighters[b].speed; });
    for (int round = 0; round < kRounds && !over(); ++round)
        for (const int index : order) {
            if (over())
                return;
            if (_fighters[index].alive())
                turn(_fighters[index]);
        }
}

Array Fight::skills(int oneIn, int twoIn)
{
    if (_chance.below(twoIn) == 0)
        return {skill(), skill()};
    if (_chance.below(oneIn) == 0)
        return {skill()};
    return {};
}

std::vector<Fighter*> Fight::pickTargets(const Fighter& actor)
{
    std::vector<Fighter*> foes;
    for (Fighter& fighter : _fighters)
        if (fighter.side != actor.side && fighter.alive())
            foes.push_back(&fighter);
    // The front file is struck first; a ranged troop takes a second foe from anywhere.
    std::stable_sort(foes.begin(), foes.end(),
                     [](const Fighter* a, const Fighter* b) { return a->file < b->file; });
    std::vector<Fighter*> targets{foes.front()};
    if (actor.ranged && foes.size() > 1)
        targets.push_back(foes[1 + _chance.below(int(foes.size()) - 1)]);
    return targets;
}

Fighter* Fight::pickPartner(const Fighter& actor)
{
    if (_chance.below(4) != 0)
        return nullptr;
    for (Fighter& fighter : _fighters)
        if (fighter.side == actor.side && fighter.alive() && fighter.index != actor.index)
            return &fighter;
    return nullptr;
}

void Fight::hit(Fighter& target, int damage)
{
    // Only a blow that goes past the last hit point fells a boss.
    if (target.boss && damage > target.hp)
        _bossFell[target.side] = true;
    target.hp = std::max(0, target.hp - damage);
}

void Fight::turn(Fighter& actor)
{
    if (!_usedGeneralSkill[actor.side] && aliveOn(actor.side) > 0 &&
        2 * strengthOf(actor.side) < _startHp[actor.side]) {
        generalSkill(actor.side);
        if (over())
            return;
    }
    std::vector<Fighter*> actors{&actor};
    if (Fighter* partner = pickPartner(actor))
        actors.push_back(partner);
    const std::vector<Fighter*> targets = pickTargets(actor);

    Value lists = emptyLists();
    auto& c = lists.makeArray();
    c[2] = skills(3, 10);
    const double boost = c[2].size() == 2 ? 1.44 : c[2].size() == 1 ? 1.2 : 1.0;
    int attack = 0;
    for (const Fighter* a : actors)
        attack += a->attack;
    std::vector<int> damages;
    for (Fighter* target : targets) {
        Value defence(skills(4, 12));
        const double cut = defence.size() == 2 ? 0.64 : defence.size() == 1 ? 0.8 : 1.0;
        const double roll = 0.9 + 0.2 * _chance.below(101) / 100.0;
        const int damage = std::max(1, int(attack * boost * cut * roll) - target->defence / 2);
        damages.push_back(damage);
        c[3].append(std::move(defence));
        c[6].append(-damage);
        hit(*target, damage);
        c[5].append(_chance.below(4) == 0 ? skill() : 0);
    }
    if (_chance.below(6) == 0)
        c[4].append(skill());
    // The actors' own change counts only while the first target still stands; the game ignores it else.
    const bool firstStands = targets.front()->alive();
    for (Fighter* a : actors) {
        int change = 0;
        if (_chance.below(5) == 0)
            change = std::max(1, damages.front() / 10);
        else if (_chance.below(12) == 0)
            change = -std::max(1, damages.front() / 20);
        c[8].append(change);
        if (firstStands && change != 0)
            a->hp = std::clamp(a->hp + change, 0, a->maxHp);
    }
    _steps.emplace_back(
        Object{{"u", Value(Array{indices(actors), indices(targets)})}, {"c", std::move(lists)}});
}

void Fight::generalSkill(int side)
{
    _usedGeneralSkill[side] = true;
    std::vector<Fighter*> actors;
    for (Fighter& fighter : _fighters)
        if (fighter.side == side && fighter.alive())
            actors.push_back(&fighter);
    Value lists = emptyLists();
    auto& c = lists.makeArray();
    c[side] = _chance.below(3) == 0 ? Array{skill(), skill()} : Array{skill()};
    // A general skill with no id to show still needs a pass for its change.
    if (c[side][0].getInt() < 1 && _skillIds.empty())
        c[side] = Array{0};
    for (Fighter* actor : actors) {
        const int heal = std::max(1, actor->maxHp / 10);
        c[7].append(heal);
        for (std::size_t pass = 0; pass < c[side].size(); ++pass)
            actor->hp = std::min(actor->maxHp, actor->hp + heal);
    }
    _steps.emplace_back(
        Object{{"u", Value(Array{indices(actors), Value(Array{})})}, {"c", std::move(lists)}});
}

int Fight::strengthOf(int side) const
{
    int hp = 0;
    for (const Fighter& fighter : _fighters)
        hp += fighter.side == side ? fighter.hp : 0;
    return hp;
}

Value Fight::result() const
{
    const auto fallenOn = [this](int side) {
        return int(std::count_if(_fighters.begin(), _fighters.end(),
                                 [side](const Fighter& f) { return f.side == side && !f.alive(); }));
    };
    const int playerFallen = fallenOn(0);
    const int playerCount =
        int(std::count_if(_fighters.begin(), _fighters.end(), [](const Fighter& f) { return f.side == 0; }));
    int outcome = 0;
    if (_bossFell[1] || aliveOn(1) == 0)
        outcome = 1;
    else if (_bossFell[0] || aliveOn(0) == 0)
        outcome = -1;
    int stars = 0;
    if (outcome == 1)
        stars = playerFallen == 0 ? 3 : 2 * playerFallen <= playerCount ? 2 : 1;
    // Losses and kills are the men that each side's strength bar lost in the battle, so that the result
    // reads as the bars did; a side healed past its start lost nobody.
    const int lost = std::max(0, _startHp[0] - strengthOf(0));
    const int killed = std::max(0, _startHp[1] - strengthOf(1));
    static constexpr const char* kRanks[] = {"", "B", "A", "S"};
    return Object{{"result", outcome}, {"rank", kRanks[stars]}, {"star", stars},
                  {"lost", lost},      {"kill", killed},        {"reputation", 0}};
}

} // namespace

Value simulateBattle(const BattleSide& player, const BattleSide& opponent, const BattleTables& tables,
                     std::uint64_t seed)
{
    Fight fight(battle::lineUp(player, opponent, tables), tables, seed);
    fight.run();
    Value result = fight.result();
    return Object{{"player", Object{{"corp", player.corp}, {"samuri", player.samuri}}},
                  {"opp", Object{{"corp", opponent.corp}, {"samuri", opponent.samuri}}},
                  {"run", fight.takeSteps()},
                  {"result", std::move(result)}};
}

} // namespace server

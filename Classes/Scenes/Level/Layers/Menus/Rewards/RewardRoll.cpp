#include "Scenes/Level/Layers/Menus/Rewards/RewardRoll.h"

#include <algorithm>
#include <cmath>

namespace {

// The award counts as in the middle while the middle lies in the central fifth of its cell.
constexpr float kStopFrom = 0.4f;
constexpr float kStopTo = 0.6f;

} // namespace

int RewardRoll::copiesFor(int drops, int cellWidth, float visibleWidth)
{
    const float row = float(std::max(cellWidth, 0)) * float(std::max(drops, 0));
    const int filling = row > 0 ? int(std::ceil(visibleWidth / row)) + 1 : 0;
    return std::max(copiesFor(drops), filling);
}

bool RewardRoll::setUp(int drops, int award, int cellWidth, float visibleWidth)
{
    _drops = std::max(drops, 0);
    _award = award >= 0 && award < _drops ? award : 0;
    _cell = std::max(cellWidth, 0);
    _copies = copiesFor(_drops, _cell, visibleWidth);
    _row = float(_cell) * float(_drops);
    _visible = visibleWidth;
    _wrap = _visible - float(_copies - 1) * _row;
    _x = 0;
    _right = _row * float(_copies);
    _stopped.reset();
    return usable();
}

void RewardRoll::start()
{
    _v = 0;
    _a = 0;
    _held = 0;
    _stopped.reset();
    _phase = Phase::SpeedUp;
}

void RewardRoll::skip()
{
    _v = 0;
    _a = 0;
    // The award of the last copy but one: the content's right end stays out of view, so the strip does
    // not wrap and jump as it stops.
    const int copy = std::max(_copies - 2, 0);
    _x = _visible * 0.5f - float(_cell) * (float(_award + copy * _drops) + 0.5f);
    _right = _x + float(_copies) * _row;
    _phase = Phase::Crawl;
}

bool RewardRoll::awardInMiddle() const
{
    if (_row <= 0)
        return false;
    // Where the strip's middle falls within a copy of the row, measured from the award's cell; any copy
    // counts, since a short row passes the middle in several.
    const float under = std::fmod(_visible * 0.5f - _x - float(_cell) * float(_award), _row);
    const float into = under < 0 ? under + _row : under;
    return float(_cell) * kStopFrom <= into && into <= float(_cell) * kStopTo;
}

int RewardRoll::awardCellInMiddle() const
{
    // The copy of the award nearest to the cell that the middle of the strip shows.
    const float middle = (_visible * 0.5f - _x) / float(_cell) - 0.5f;
    const int copy = int(std::lround((middle - float(_award)) / float(_drops)));
    return _award + std::clamp(copy, 0, _copies - 1) * _drops;
}

bool RewardRoll::step()
{
    if (!usable())
        return false;
    bool stoppedNow = false;
    switch (_phase) {
    case Phase::SpeedUp:
        _a = kSpeedUp;
        _phase = Phase::ReachTop;
        break;
    case Phase::ReachTop:
        if (_v <= kTopSpeed) {
            _phase = Phase::Hold;
            _held = 0;
        }
        break;
    case Phase::Hold:
        if (++_held > kHoldTicks) {
            _phase = Phase::SlowDown;
            _a = kSlowDown;
        }
        break;
    case Phase::SlowDown:
        if (_v >= kSlowEnough) {
            _phase = Phase::Crawl;
            _a = 0;
            _v = kCrawl;
        }
        break;
    case Phase::Crawl:
        if (awardInMiddle()) {
            _phase = Phase::Stopped;
            _v = 0;
            _a = 0;
            stoppedNow = true;
        }
        break;
    case Phase::Stopped:
        break;
    }
    move();
    if (stoppedNow)
        _stopped = awardCellInMiddle();
    return stoppedNow;
}

void RewardRoll::move()
{
    _v += _a;
    _x += _v;
    _right += _v;
    if (_right > _visible)
        return;
    // The content's right end came into view: the strip goes back by about one copy of the row.
    _x = _wrap + _v;
    _right = float(_copies) * _row + _wrap + _v;
}

#pragma once

#include <optional>

/// The motion of the reward draw's strip: copies of the row of drops scroll left, speed up, hold, slow
/// down and crawl until the awarded drop reaches the middle. Steps once a frame; knows nothing of nodes.
class RewardRoll {
public:
    static constexpr float kSpeedUp = -0.5f;
    static constexpr float kTopSpeed = -15;
    static constexpr int kHoldTicks = 30;
    static constexpr float kSlowDown = 0.5f;
    static constexpr float kSlowEnough = -5;
    static constexpr float kCrawl = -4.5f;

    enum class Phase { SpeedUp, ReachTop, Hold, SlowDown, Crawl, Stopped };

    /// Copies of the row that the strip holds: three for a short row, else two.
    static int copiesFor(int drops) { return drops <= 4 ? 3 : 2; }
    /// As many more as it takes for all copies but one to fill the strip's width, so that the strip never
    /// shows a gap where it goes back, however few drops the row has.
    static int copiesFor(int drops, int cellWidth, float visibleWidth);

    /// False, leaving the roll unusable, for an empty row or cells without width.
    bool setUp(int drops, int award, int cellWidth, float visibleWidth);
    bool usable() const { return _drops > 0 && _cell > 0; }

    void start();
    /// Puts the award in the middle; the next step stops there.
    void skip();
    /// One frame. True on the frame that the strip stops.
    bool step();

    Phase phase() const { return _phase; }
    float speed() const { return _v; }
    /// The x of the strip's content.
    float x() const { return _x; }
    /// The award's cell under the middle of the strip, once stopped.
    std::optional<int> stoppedCell() const { return _stopped; }
    int copies() const { return _copies; }

private:
    void move();
    bool awardInMiddle() const;
    int awardCellInMiddle() const;

    int _drops = 0;
    int _award = 0;
    int _cell = 0;
    int _copies = 0;
    float _row = 0;
    float _visible = 0;
    float _wrap = 0;
    float _x = 0;
    float _right = 0;
    float _v = 0;
    float _a = 0;
    int _held = 0;
    Phase _phase = Phase::Stopped;
    std::optional<int> _stopped;
};

#pragma once

#include "Engine/Controls/Control.h"

namespace engine {

/// Chooses a number, at first between 0 and 1, with a thumb that slides along a track.
class Slider : public Control {
public:
    /// The slider is as large as the background. `progress` shows to the left of the thumb. Null when a
    /// picture is missing.
    static Slider* create(Node* background, Node* progress, Node* thumb);
    Slider(Node& background, Node& progress, Node& thumb);

    // A limit that passes the other takes it along; the value stays between them.

    float minimum() const { return _minimum; }
    void setMinimum(float minimum);
    float maximum() const { return _maximum; }
    void setMaximum(float maximum);

    float value() const { return _value; }
    /// Sends `ValueChanged` even for the same value, so that setting a slider up fills in what depends on it.
    void setValue(float value);

    Node* thumb() const { return _thumb; }

protected:
    Rect touchArea() const override;
    void onFingerAt(Vec2 world) override;
    void onStateChanged() override;

private:
    void setRange(float minimum, float maximum);
    void layOut();

    RefPtr<Node> _progressWindow;
    RefPtr<Node> _thumb;
    float _minimum = 0;
    float _maximum = 1;
    float _value = 0;
};

} // namespace engine

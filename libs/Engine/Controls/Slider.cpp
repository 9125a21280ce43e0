/*
 * Turns the finger's place along the track into a value between two limits, and the value back
 * into the place of the thumb. Finger and code both go through setValue, which clamps, lays out
 * and then reports the change, so handlers see the slider already up to date.
 */
#include "Engine/Controls/Slider.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Color kPressedThumbColor{200, 200, 200};
constexpr Color kDisabledThumbColor{128, 128, 128};

} // namespace

// The constructor takes references, so missing pictures have to be caught here.
Slider* Slider::create(Node* background, Node* progress, Node* thumb)
{
    return background && progress && thumb ? make<Slider>(*background, *progress, *thumb) : nullptr;
}

Slider::Slider(Node& background, Node& progress, Node& thumb)
    : _progressWindow(Node::create()), _thumb(&thumb)
{
    setContentSize(background.contentSize());
    background.setAnchor({});
    background.setPosition({});
    addChild(&background);

    progress.setAnchor({0, 0.5f});
    progress.setPosition({0, contentSize().height / 2});
    // The progress picture is never stretched. The window around it clips it and grows with the
    // thumb, uncovering more of the picture.
    _progressWindow->setClipping(true);
    _progressWindow->addChild(&progress);
    addChild(_progressWindow);

    thumb.setAnchor({0.5f, 0.5f});
    addChild(&thumb);
    layOut();
}

void Slider::setMinimum(float minimum)
{
    // From 0 to 1, a minimum of 5 moves the maximum to 5 as well, and the value is then clamped to
    // 5.
    setRange(minimum, std::max(minimum, _maximum));
}

void Slider::setMaximum(float maximum)
{
    setRange(std::min(_minimum, maximum), maximum);
}

void Slider::setValue(float value)
{
    // Clamping would let a NaN through, as its comparisons are all false.
    _value = std::isnan(value) ? _minimum : std::clamp(value, _minimum, _maximum);
    layOut();
    send(ControlEvent::ValueChanged);
}

Rect Slider::touchArea() const
{
    // The thumb reaches beyond both ends, and is usually taller than the track.
    const Size track = contentSize();
    const Size thumb = _thumb->boundingBox().size;
    const float height = std::max(track.height, thumb.height);
    // A track of 200 x 10 with a thumb of 30 x 30 gives an area from (-15, -10) that measures 230
    // x 30.
    return {{-thumb.width / 2, (track.height - height) / 2}, {track.width + thumb.width, height}};
}

void Slider::onFingerAt(Vec2 world)
{
    const float share = std::clamp(convertToNode(world).x / contentSize().width, 0.0f, 1.0f);
    // A finger that moves beyond an end, or only up and down, leaves the value alone and sends no
    // event.
    if (const float value = std::lerp(_minimum, _maximum, share); value != _value)
        setValue(value);
}

void Slider::onStateChanged()
{
    _thumb->setColor(!isEnabled() ? kDisabledThumbColor : isHighlighted() ? kPressedThumbColor : kWhite);
}

void Slider::setRange(float minimum, float maximum)
{
    _minimum = minimum;
    _maximum = maximum;
    // A value outside the new limits is clamped and reported by setValue. One inside them stays,
    // but its share of the track has changed, so the thumb must move.
    if (_value < minimum || _value > maximum)
        setValue(_value);
    else
        layOut();
}

void Slider::layOut()
{
    // Equal limits would divide by 0; the thumb then rests at the left end.
    const float share = _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
    const float x = share * contentSize().width;
    _thumb->setPosition({x, contentSize().height / 2});
    _progressWindow->setContentSize({x, contentSize().height});
}

} // namespace engine

/*
 * Holds a background, a title and a title colour for each control state, and shows those of the
 * current state or else the normal ones. The maps are the source of truth: the label and the
 * backgrounds are written over from them at each layout. The setters for a background, a title, a
 * title colour, the label and the preferred size store their value and then lay the button out,
 * and so does a change of state.
 */
#include "Engine/Controls/ControlButton.h"

#include "Engine/Nodes/NineSlice.h"
#include "Engine/Text/Label.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Size kTitleMargin{12, 4};
// Beneath the badges and icons that menus add to a button.
constexpr int kBackgroundZOrder = -2;
constexpr int kTitleZOrder = -1;

// Tries the state itself, then the normal one. With neither present the result is a
// value-initialised one, such as a null background or an empty title.
template <class Value>
Value forState(const std::map<ControlState, Value>& values, ControlState state)
{
    for (const ControlState candidate : {state, ControlState::Normal})
        if (const auto found = values.find(candidate); found != values.end())
            return found->second;
    return {};
}

} // namespace

ControlButton::ControlButton(Label* titleLabel, NineSlice* background)
{
    setBackground(background);
    setTitleLabel(titleLabel);
}

NineSlice* ControlButton::background(ControlState state) const
{
    return forState(_backgrounds, state);
}

void ControlButton::setBackground(NineSlice* background, ControlState state)
{
    // The extracted entry keeps its reference until the end of this statement, so the old
    // background is still alive while it is removed.
    if (const auto former = _backgrounds.extract(state))
        removeChild(former.mapped());
    // Taken before the layout below stretches the background, after which its own size could no
    // longer be read from it.
    if (state == ControlState::Normal)
        _naturalSize = background ? background->contentSize() : Size{};
    // A null background leaves no entry at all. A stored null would be found by the lookup and
    // hide the normal background that should stand in.
    if (background) {
        _backgrounds[state] = background;
        background->setAnchor(kMiddle);
        addChild(background, kBackgroundZOrder);
    }
    layOut();
}

void ControlButton::setTitleLabel(Label* label)
{
    removeChild(std::exchange(_titleLabel, label));
    if (label) {
        if (!label->text().empty())
            _titles[ControlState::Normal] = label->text();
        _titleColors[ControlState::Normal] = label->color();
        label->setAnchor(kMiddle);
        addChild(label, kTitleZOrder);
    }
    layOut();
}

std::string ControlButton::title(ControlState state) const
{
    return forState(_titles, state);
}

void ControlButton::setTitle(std::string title, ControlState state)
{
    _titles[state] = std::move(title);
    layOut();
}

Color ControlButton::titleColor(ControlState state) const
{
    return forState(_titleColors, state);
}

void ControlButton::setTitleColor(Color color, ControlState state)
{
    _titleColors[state] = color;
    layOut();
}

void ControlButton::setPreferredSize(Size size)
{
    _preferredSize = size;
    layOut();
}

void ControlButton::setColor(Color color)
{
    Control::setColor(color);
    // The title is left out, because its colour comes from the title colours at each layout.
    for (const auto& [state, background] : _backgrounds)
        background->setColor(color);
}

void ControlButton::setOpacity(std::uint8_t opacity)
{
    Control::setOpacity(opacity);
    for (const auto& [state, background] : _backgrounds)
        background->setOpacity(opacity);
    if (_titleLabel)
        _titleLabel->setOpacity(opacity);
}

Size ControlButton::fittingSize() const
{
    Size size = _naturalSize;
    // For a natural size of 100 x 30 and a label of 90 x 20, the width becomes max(100, 90 + 24) =
    // 114 and the height stays max(30, 20 + 8) = 30. An empty title adds no margin.
    if (_titleLabel && !_titleLabel->text().empty()) {
        size.width = std::max(size.width, _titleLabel->contentSize().width + 2 * kTitleMargin.width);
        size.height = std::max(size.height, _titleLabel->contentSize().height + 2 * kTitleMargin.height);
    }
    // Each side is decided by itself, so a preferred size of (200, 0) fixes the width and still
    // fits the height.
    return {_preferredSize.width > 0 ? _preferredSize.width : size.width,
            _preferredSize.height > 0 ? _preferredSize.height : size.height};
}

void ControlButton::layOut()
{
    // The text has to be set before the size is worked out, since the fitting size measures the
    // label.
    if (_titleLabel) {
        _titleLabel->setText(title(state()));
        _titleLabel->setColor(titleColor(state()));
    }
    // The base class's method is named on purpose: the button's own would store the size as the
    // preferred one and come back here without end.
    Control::setContentSize(fittingSize());

    const Vec2 middle = localBounds().center();
    if (_titleLabel)
        _titleLabel->setPosition(middle);
    const NineSlice* shown = background(state());
    for (const auto& [state, background] : _backgrounds) {
        background->setContentSize(contentSize());
        background->setPosition(middle);
        background->setVisible(background == shown);
    }
}

} // namespace engine

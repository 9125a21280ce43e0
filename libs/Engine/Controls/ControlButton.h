#pragma once

#include "Engine/Controls/Control.h"

#include <map>
#include <string>

namespace engine {

class Label;
class NineSlice;

/// A button with a stretched background and a title. What a state lacks is taken from the normal state.
class ControlButton : public Control {
public:
    static ControlButton* create(Label* titleLabel = nullptr, NineSlice* background = nullptr)
    {
        return make<ControlButton>(titleLabel, background);
    }
    explicit ControlButton(Label* titleLabel = nullptr, NineSlice* background = nullptr);

    NineSlice* background(ControlState state = ControlState::Normal) const;
    /// It becomes a child, so each state needs one of its own.
    void setBackground(NineSlice* background, ControlState state = ControlState::Normal);

    /// The label that shows the titles; null when the button has none.
    Label* titleLabel() const { return _titleLabel; }
    /// Its text, unless empty, and its colour become those of the normal state.
    void setTitleLabel(Label* label);
    std::string title(ControlState state = ControlState::Normal) const;
    void setTitle(std::string title, ControlState state = ControlState::Normal);
    Color titleColor(ControlState state = ControlState::Normal) const;
    void setTitleColor(Color color, ControlState state = ControlState::Normal);

    /// A side of 0, the default, is that of the normal background, or more if the title needs it.
    void setPreferredSize(Size size);
    Size preferredSize() const { return _preferredSize; }
    /// The same as `setPreferredSize`.
    void setContentSize(Size size) override { setPreferredSize(size); }

    /// Tints the backgrounds.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void onFingerAt(Vec2 world) override { setHighlighted(isTouchableAt(world)); }
    void onStateChanged() override { layOut(); }

private:
    Size fittingSize() const;
    void layOut();

    std::map<ControlState, RefPtr<NineSlice>> _backgrounds;
    std::map<ControlState, std::string> _titles;
    std::map<ControlState, Color> _titleColors;
    RefPtr<Label> _titleLabel;
    Size _preferredSize;
    Size _naturalSize;
};

} // namespace engine

#pragma once

#include "Engine/Text/Keyboard.h"
#include "Engine/Text/Label.h"

namespace engine {

/// What the edit box and the text view share: a text with a caret, edited through the `Keyboard`.
/// A tap on it begins editing; a tap elsewhere, Escape, hiding it or its exit ends editing.
class TextInput : public Node {
public:
    std::string text() const;
    /// Puts the caret at the end. It is not reported as a change.
    void setText(std::string_view text);
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholder(std::string text);
    void setPlaceholderColor(Color color);
    void setFontSize(float points);
    void setFontColor(Color color);
    /// The most characters that can be typed; 0 means no limit.
    void setMaxLength(std::size_t characters) { _maxLength = characters; }
    std::size_t maxLength() const { return _maxLength; }
    const KeyboardTraits& traits() const { return _traits; }

    bool isEditing() const { return Keyboard::shared().focus() == this; }
    /// Does nothing unless the node is running.
    void beginEditing();
    void endEditing();

    /// The placeholder while there is no text; a password as dots.
    std::string shownText() const override;
    void setContentSize(Size size) override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    WheelGesture wheelGestureAt(Vec2 world) const override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    TextInput(Size size, KeyboardTraits traits);

    void setTraits(KeyboardTraits traits);

    virtual void onEditingBegan() {}
    virtual void onEditingEnded() {}
    virtual void onTextChanged() {}
    /// The return key of a single line, after editing has ended.
    virtual void onReturn() {}

private:
    friend class Keyboard;

    std::u32string accepted(std::string_view text) const;
    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(EditKey key);
    void replace(std::size_t begin, std::size_t end, std::u32string_view characters);
    std::size_t caretAfter(EditKey key) const;
    void moveCaret(std::size_t index);
    void whileEditing(float dt);

    void refresh();
    Rect textArea() const;
    Vec2 textTopLeft() const;
    Rect gapRect(std::size_t index) const;
    Rect caretRect() const { return gapRect(_caret + _composition.size()); }
    std::size_t gapAt(Vec2 local) const;
    void scrollTo(Vec2 scroll);
    void revealCaret();
    void reportCaret() const;
    void drawCaret(Renderer& renderer, const Transform& toWorld) const;

    std::u32string _characters;
    std::u32string _composition;
    std::size_t _caret = 0;
    std::size_t _maxLength = 0;
    std::string _placeholder;
    KeyboardTraits _traits;

    /// No child, so that the text is found once, as the field's own.
    RefPtr<Label> _label;
    /// How far the text has moved to the left and up.
    Vec2 _scroll;
    Color _fontColor = kInk;
    Color _placeholderColor{0x8C, 0x84, 0x78};
    float _blinkTime = 0;
    RefPtr<Node> _outsideTaps;
};

} // namespace engine

/*
 * Edits a text kept as code points, with a caret index and a separate composition that is not yet
 * part of the text. Typing, composing and caret moves all end in moveCaret(), whose refresh()
 * rebuilds what the label shows and then settles the scroll offset, which depends on the new
 * layout. Positions pass through that layout both ways: gapRect() places a gap between characters
 * and gapAt() finds one. Whether the field is editing is not stored here but follows from the
 * keyboard's focus, so focus has to change before the refresh that depends on it.
 */
#include "Engine/Text/TextInput.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;
constexpr float kUnderlineHeight = 1.5f;
constexpr float kBlinkPeriod = 1;
/// A touch that travels further than this is a drag.
constexpr float kTapSlop = 12;
constexpr char32_t kPasswordDot = U'•';
constexpr std::string_view kEditingTimer = "TextInput.editing";

/// Ends a field's editing after a touch elsewhere, without taking that touch from anyone.
class OutsideTaps : public Node {
public:
    explicit OutsideTaps(TextInput* field) : _field(field)
    {
        setTouchPriority(std::numeric_limits<int>::min());
    }

    // Claims only touches that begin outside the field, so a tap inside it never ends editing.
    bool onTouchBegan(const Touch& touch) override { return _field && !_field->isHitBy(touch.location); }

    // Not sooner: forms move when editing ends, and would take their buttons from under the finger.
    void onTouchEnded(const Touch&) override
    {
        if (_field)
            _field->endEditing();
    }

private:
    // Weak, because the field holds this node; a strong reference back would keep both alive for
    // good.
    WeakPtr<TextInput> _field;
};

} // namespace

TextInput::TextInput(Size size, KeyboardTraits traits)
    : _traits(traits), _label(Label::create()), _outsideTaps(make<OutsideTaps>(this))
{
    _label->setAnchor({0, 1});
    _label->setHorizontalAlignment(HorizontalAlignment::Left);
    addChild(_outsideTaps);
    // This runs refresh(), which needs the label, so it cannot come before the label exists.
    TextInput::setContentSize(size);
    setTouchPriority(kMenuTouchPriority);
    setTouchMode(TouchMode::Swallowing);
}

std::string TextInput::text() const
{
    return encodeUtf8(_characters);
}

void TextInput::setText(std::string_view text)
{
    // The length limit is not applied here, so the text may be longer than _maxLength. Text and
    // composition are both replaced before moveCaret(), whose refresh() would otherwise show the
    // old composition within the new text.
    _characters = accepted(text);
    _composition.clear();
    moveCaret(_characters.size());
}

void TextInput::setPlaceholder(std::string text)
{
    _placeholder = std::move(text);
    refresh();
}

void TextInput::setPlaceholderColor(Color color)
{
    _placeholderColor = color;
    refresh();
}

void TextInput::setFontSize(float points)
{
    _label->setFontSize(points);
    refresh();
}

void TextInput::setFontColor(Color color)
{
    _fontColor = color;
    refresh();
}

void TextInput::setTraits(KeyboardTraits traits)
{
    _traits = traits;
    refresh();
}

void TextInput::setContentSize(Size size)
{
    // The base class goes first, because refresh() reads the new size through textArea().
    Node::setContentSize(size);
    refresh();
}

std::string TextInput::shownText() const
{
    return _label->text();
}

// Beginning and ending

void TextInput::beginEditing()
{
    if (isEditing() || !isRunning())
        return;
    // Callbacks run below, and one of them may drop the last other reference to this field.
    const RefPtr<TextInput> alive = this;
    Keyboard& keyboard = Keyboard::shared();
    if (TextInput* former = keyboard.focus())
        former->endEditing();
    // Its owner may have answered by closing this field or by choosing another.
    if (keyboard.focus() || !isRunning())
        return;

    keyboard.attach(*this);
    _outsideTaps->setTouchMode(TouchMode::Targeted);
    schedule(kEditingTimer, 0, [this](float dt) { whileEditing(dt); });
    // The index stays the same; the call restarts the blinking and, now that the field has the
    // focus, scrolls to the caret and reports it.
    moveCaret(_caret);
    onEditingBegan();
}

void TextInput::endEditing()
{
    if (!isEditing())
        return;
    const RefPtr<TextInput> alive = this;
    // Losing the focus first makes refresh() take its branch for an idle field, and turns a nested
    // endEditing() from the callback into a no-op. A composition that was not inserted is dropped.
    Keyboard::shared().detach();
    _outsideTaps->setTouchMode(TouchMode::None);
    unschedule(kEditingTimer);
    _composition.clear();
    refresh();
    onEditingEnded();
}

void TextInput::whileEditing(float dt)
{
    _blinkTime = std::fmod(_blinkTime + dt, kBlinkPeriod);
    // The caret is reported again each time, since the field may have moved under an unchanged
    // text.
    if (isShowing() && TouchDispatcher::shared().isReachable(*this))
        reportCaret();
    else
        endEditing();
}

void TextInput::onExit()
{
    endEditing();
    Node::onExit();
}

// Touch

bool TextInput::onTouchBegan(const Touch& touch)
{
    return isHitBy(touch.location);
}

void TextInput::onTouchMoved(const Touch& touch)
{
    const Vec2 moved = convertToNode(touch.location) - convertToNode(touch.previousLocation);
    // The scroll offset counts to the left and up, so a drag of 5 to the right lowers x by 5 and a
    // drag of 5 upwards raises y by 5.
    scrollTo(_scroll + Vec2{-moved.x, moved.y});
}

void TextInput::onTouchEnded(const Touch& touch)
{
    if ((touch.location - touch.startLocation).length() > kTapSlop)
        return;
    // While composing, the label also holds the composition, so a gap in it is no index into
    // _characters: with "ab", the caret at 1 and "xyz" composed, the gap before "b" is 4 in the
    // label but 1 in the text.
    if (_composition.empty())
        moveCaret(gapAt(convertToNode(touch.location)));
    beginEditing();
}

WheelGesture TextInput::wheelGestureAt(Vec2 world) const
{
    return _traits.multiLine && isHitBy(world) ? WheelGesture::DragVertical : WheelGesture::None;
}

// Editing

std::u32string TextInput::accepted(std::string_view text) const
{
    std::u32string characters = decodeUtf8(text);
    // From "a", tab, "b", line feed, a single line keeps "ab" and a multi-line field keeps the
    // line feed as well.
    std::erase_if(characters,
                  [this](char32_t c) { return isControlCharacter(c) && !(c == U'\n' && _traits.multiLine); });
    return characters;
}

void TextInput::insert(std::string_view text)
{
    std::u32string characters = accepted(text);
    // The inner minimum prevents an unsigned wrap when setText() has exceeded the limit: with a
    // limit of 5 and 7 characters, 5 - 5 leaves room for 0.
    if (_maxLength > 0)
        characters = characters.substr(0, _maxLength - std::min(_maxLength, _characters.size()));
    _composition.clear();
    replace(_caret, _caret, characters);
}

void TextInput::compose(std::string_view text)
{
    _composition = accepted(text);
    moveCaret(_caret);
}

void TextInput::press(EditKey key)
{
    // While it composes, the keys belong to the input method.
    if (!_composition.empty()) {
        if (key == EditKey::Escape)
            compose({});
        return;
    }
    switch (key) {
    case EditKey::Backspace:
        // At the start of the text both ends are 0, so nothing is removed and replace() reports no
        // change. Delete at the end of the text works alike.
        return replace(caretAfter(EditKey::Left), _caret, {});
    case EditKey::Delete:
        return replace(_caret, caretAfter(EditKey::Right), {});
    case EditKey::Escape:
        return endEditing();
    case EditKey::Return:
        if (_traits.multiLine)
            return insert("\n");
        endEditing();
        return onReturn();
    default:
        return moveCaret(caretAfter(key));
    }
}

void TextInput::replace(std::size_t begin, std::size_t end, std::u32string_view characters)
{
    _characters.replace(begin, end - begin, characters);
    // The caret moves before the callback, which thus sees a caret that fits the new text.
    // Replacing 1 to 3 of "abcd" with "X" gives "aXd" and the caret 2.
    moveCaret(begin + characters.size());
    if (begin != end || !characters.empty())
        onTextChanged();
}

std::size_t TextInput::caretAfter(EditKey key) const
{
    const Rect caret = caretRect();
    const Vec2 at{caret.minX(), caret.center().y};
    switch (key) {
    case EditKey::Left:
        return _caret > 0 ? _caret - 1 : 0;
    case EditKey::Right:
        return std::min(_caret + 1, _characters.size());
    case EditKey::Up:
        // One line height from the caret's middle is the middle of the next line. gapAt() clamps
        // the line, so Up on the first line and Down on the last stay there.
        return gapAt({at.x, at.y + caret.size.height});
    case EditKey::Down:
        return gapAt({at.x, at.y - caret.size.height});
    case EditKey::Home:
        return gapAt({std::numeric_limits<float>::lowest(), at.y});
    case EditKey::End:
        return gapAt({std::numeric_limits<float>::max(), at.y});
    default:
        return _caret;
    }
}

void TextInput::moveCaret(std::size_t index)
{
    _caret = index;
    _blinkTime = 0;
    refresh();
}

// Showing

void TextInput::refresh()
{
    std::u32string shown = _characters;
    shown.insert(_caret, _composition);
    // One dot per character keeps every index valid in the label.
    if (_traits.password)
        shown.assign(shown.size(), kPasswordDot);
    _label->setDimensions({_traits.multiLine ? textArea().size.width : 0, 0});
    _label->setText(shown.empty() ? _placeholder : encodeUtf8(shown));
    _label->setColor(shown.empty() ? _placeholderColor : _fontColor);

    if (isEditing()) {
        revealCaret();
        reportCaret();
    } else {
        // An idle single line returns to its start, while a multi-line field keeps its place,
        // clamped to the new text height.
        scrollTo({0, _scroll.y});
    }
}

Rect TextInput::textArea() const
{
    const Size size = contentSize();
    return {{kPadding, kPadding}, {size.width - 2 * kPadding, size.height - 2 * kPadding}};
}

Vec2 TextInput::textTopLeft() const
{
    const Rect area = textArea();
    const float top =
        _traits.multiLine ? area.maxY() + _scroll.y : area.center().y + _label->layout().lineHeight() / 2;
    return {area.minX() - _scroll.x, top};
}

Rect TextInput::gapRect(std::size_t index) const
{
    const TextLayout& layout = _label->layout();
    // Spaces can hang beyond a wrapped line; the caret stays in the box.
    const float x =
        _traits.multiLine ? std::min(layout.offsetOf(index), textArea().size.width) : layout.offsetOf(index);
    const float depth = float(layout.lineOf(index) + 1) * layout.lineHeight();
    return {textTopLeft() + Vec2{x, -depth}, {kCaretWidth, layout.lineHeight()}};
}

std::size_t TextInput::gapAt(Vec2 local) const
{
    const TextLayout& layout = _label->layout();
    const Vec2 offset = local - textTopLeft();
    const float line =
        std::clamp(-offset.y / std::max(layout.lineHeight(), 1.0f), 0.0f, float(layout.lines().size() - 1));
    // The label may be showing the placeholder.
    return std::min(layout.indexAt(std::size_t(line), offset.x), _characters.size());
}

void TextInput::scrollTo(Vec2 scroll)
{
    const Size text = _label->textSize();
    const Size room = textArea().size;
    // A text 300 high in a room of 190 scrolls from 0 to 110. The inner maximum keeps the upper
    // bound from falling below the lower one when the text fits.
    if (_traits.multiLine)
        _scroll = {0, std::clamp(scroll.y, 0.0f, std::max(0.0f, text.height - room.height))};
    else
        _scroll = {std::clamp(scroll.x, 0.0f, std::max(0.0f, text.width - room.width)), 0};
}

void TextInput::revealCaret()
{
    const Rect caret = caretRect();
    const Rect area = textArea();
    // A caret at 210 with the area ending at 195 gives 15 to the right; one that lies before the
    // area gives a negative amount.
    const float right =
        std::max(0.0f, caret.minX() - area.maxX()) - std::max(0.0f, area.minX() - caret.minX());
    const float down =
        std::max(0.0f, area.minY() - caret.minY()) - std::max(0.0f, caret.maxY() - area.maxY());
    scrollTo(_scroll + Vec2{right, down});
}

void TextInput::reportCaret() const
{
    Keyboard::shared().reportCaret(toWorld().apply(caretRect()));
}

void TextInput::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.pushScissor(toWorld.apply(localBounds()));
    // The label is not a child, so it is placed, faded and visited by hand, within the scissor
    // that cuts off scrolled text.
    _label->setPosition(textTopLeft());
    _label->setOpacity(opacity());
    _label->visit(renderer, toWorld);
    if (isEditing())
        drawCaret(renderer, toWorld);
    renderer.popScissor();
}

void TextInput::drawCaret(Renderer& renderer, const Transform& toWorld) const
{
    const Rgba ink = premultiplied(_fontColor, opacity());
    std::vector<Quad> marks;
    for (std::size_t i = 0; i < _composition.size(); ++i) {
        const Vec2 from = gapRect(_caret + i).origin;
        const Vec2 to = gapRect(_caret + i + 1).origin;
        // When the next gap lies on another line, the underline runs to the right edge of the text
        // area instead of back to that gap.
        const float right = to.y == from.y ? to.x : textArea().maxX();
        marks.push_back(Quad::upright({from, {right - from.x, kUnderlineHeight}}, ink));
    }
    if (_blinkTime < kBlinkPeriod / 2)
        marks.push_back(Quad::upright(caretRect(), ink));
    renderer.draw(nullptr, Blend{}, marks, toWorld);
}

} // namespace engine

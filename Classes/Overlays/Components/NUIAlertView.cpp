/*
 * Asks a question read from a scene file and passes the answer to one of two handlers. `create`
 * reads the file, puts the message into a text box and replaces the captions it was given. Both
 * buttons end in `close`, which calls the handler, if there is one, and then removes the view.
 */
#include "Overlays/Components/NUIAlertView.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUITextBox.h"

DECLARE_MENU(NUIAlertView);

namespace {

constexpr float kMessageFontSize = 24;

} // namespace

NUIAlertView* NUIAlertView::create(engine::Ref* owner, const std::string& text,
                                   const std::optional<std::string>& confirmText,
                                   const std::optional<std::string>& cancelText)
{
    auto* view = readMenuAsLaidOut<NUIAlertView>(owner);
    if (!view)
        return nullptr;
    view->showMessage(text);
    // A null pointer stands for a caption left out, which differs from an empty one: an empty
    // string would blank the label.
    view->setButtonText(confirmText ? confirmText->c_str() : nullptr,
                        cancelText ? cancelText->c_str() : nullptr);
    return view;
}

void NUIAlertView::showMessage(const std::string& text)
{
    if (!_textContents)
        return;
    // The area's width sets where the text wraps; the box works out its height from the text.
    const engine::Size area = _textContents->contentSize();
    NUITextBox* box = NUITextBox::create(text, DatModule::sharedDatModule()->getTtfFontName(),
                                         kMessageFontSize, {area.width, 0});
    if (!box)
        return;
    // The anchor is on the box's top edge, so a longer message grows downwards from the top of the
    // area.
    box->setAnchor({0.5f, 1});
    box->setPosition({0, area.height});
    _textContents->addChild(box);
}

void NUIAlertView::setButtonText(const char* ok, const char* cancel)
{
    if (ok && _labelOk)
        _labelOk->setText(ok);
    if (cancel && _labelNo)
        _labelNo->setText(cancel);
}

void NUIAlertView::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _textContents);
    BIND_MEMBER(file, _labelOk);
    BIND_MEMBER(file, _labelNo);
    BIND_BUTTON(file, NUIAlertView, onButtonOk);
    BIND_BUTTON(file, NUIAlertView, onButtonCancel);
}

void NUIAlertView::onButtonOk()
{
    playClick();
    close(_onConfirm);
}

void NUIAlertView::onButtonCancel()
{
    close(_onCancel);
}

void NUIAlertView::close(const Handler& handler)
{
    // `handler` refers to a member that the callback may replace through `setTarget`; the copy
    // keeps the running function alive.
    if (const Handler call = handler)
        call(this);
    removeFromParent();
}

#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <functional>
#include <optional>

namespace engine {
class Label;
}

/// A question with a confirm and a cancel button, asked before the player spends something.
class NUIAlertView : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"alert_view.ccbi", kPlaceSheet};
    using Handler = std::function<void(NUIAlertView* sender)>;

    /// Reads "alert_view.ccbi" with `owner` as its owner. A caption left out keeps the file's own.
    static NUIAlertView* create(engine::Ref* owner, const std::string& text,
                                const std::optional<std::string>& confirmText = {},
                                const std::optional<std::string>& cancelText = {});

    /// The message goes through the text box, so this does nothing.
    virtual void setText(const char*) {}
    /// A null caption keeps the one that the label has.
    virtual void setButtonText(const char* ok, const char* cancel);

    void setTarget(Handler handler) { _onConfirm = std::move(handler); }
    void setTargetCancel(Handler handler) { _onCancel = std::move(handler); }
    template <class T, class Sender>
    void setTarget(T* target, void (T::*handler)(Sender*))
    {
        setTarget(
            engine::whileAlive(target, [target, handler](NUIAlertView* view) { (target->*handler)(view); }));
    }
    template <class T, class Sender>
    void setTargetCancel(T* target, void (T::*handler)(Sender*))
    {
        setTargetCancel(
            engine::whileAlive(target, [target, handler](NUIAlertView* view) { (target->*handler)(view); }));
    }

private:
    void bind(engine::Binder& file) override;
    void showMessage(const std::string& text);
    void onButtonOk();
    void onButtonCancel();
    void close(const Handler& handler);

    engine::RefPtr<engine::Node> _textContents;
    engine::RefPtr<engine::Label> _labelOk;
    engine::RefPtr<engine::Label> _labelNo;
    Handler _onConfirm;
    Handler _onCancel;
};

#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

#include <functional>

namespace engine {
class Label;
class MenuItemSprite;
} // namespace engine

/// A message with one button, for errors and notices. The caller adds it where it should show.
class NUIAlert : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"alert.ccbi", kPlaceSheet};
    using Handler = std::function<void(NUIAlert* sender)>;

    /// Reads "alert.ccbi" with `owner` as its owner and centres it; null when the file cannot be read.
    static NUIAlert* createWithText(engine::Ref* owner, const std::string& text,
                                    const std::string& buttonText);

    virtual void setText(const char* text);
    virtual void setButtonOKText(const char* text);

    /// Runs when the button is pressed, before the alert closes.
    void setTarget(Handler handler) { _onConfirm = std::move(handler); }
    /// The same for a member function; dropped when the target has died.
    template <class T, class Sender>
    void setTarget(T* target, void (T::*handler)(Sender*))
    {
        setTarget(
            engine::whileAlive(target, [target, handler](NUIAlert* alert) { (target->*handler)(alert); }));
    }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonOK();

    engine::RefPtr<engine::Label> m_pLabelText;
    engine::RefPtr<engine::Label> m_pLabelButtonOKText;
    engine::RefPtr<engine::MenuItemSprite> m_pMenuItemButtonOK;
    Handler _onConfirm;
};

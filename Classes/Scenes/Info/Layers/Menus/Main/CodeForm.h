#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/TextFields.h"

#include <string>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class NUIAlert;
struct Reply;

/// What the page's two code forms share: a field laid over a label of the file, which shows the hint
/// while the field is empty; the keyboard's shift; a confirm that refuses an empty code and sends the
/// code as typed; and alerts over the form, under which the field waits hidden.
class CodeForm : public engine::Layer, public engine::Bindable, public ShiftingFieldsDelegate {
public:
    /// The form's alerts, over its field.
    static constexpr Place kPlaceCodeAlert{127, 127};

    void onButtonConfirm();
    void onButtonCloseForm();
    /// The alert's confirmation: the hint and the field come back.
    void onShowTFCode(NUIAlert* sender);

    void onTextFieldAttachWithIME(YKNativeTextField* field) override;
    void onTextFieldDetachWithIME(YKNativeTextField* field) override;

    YKNativeTextField* field() const { return _field; }

protected:
    /// Binds the members and selectors that both forms have.
    void bindCodeForm(engine::Binder& file);
    /// Lays the field over "m_pLabelCode" at `place` on the label's parent.
    void makeField(Place place);
    /// Sends the code; the spinner shows until the reply.
    virtual void sendCode(const std::string& code) = 0;
    void alertCode(const std::string& text);
    bool onTouchBegan(const engine::Touch&) override { return true; }

    engine::RefPtr<engine::Label> m_pLabelConfirm;
    engine::RefPtr<engine::Label> m_pLabelCode;
    engine::RefPtr<engine::Node> m_pNodeInput;
    engine::RefPtr<engine::MenuItem> m_pButtonConfirm;
    engine::RefPtr<YKNativeTextField> _field;
};

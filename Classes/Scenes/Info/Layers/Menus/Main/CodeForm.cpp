/*
 * Runs the shared course of a code form. A subclass binds the members and lays the field;
 * confirming hides field and hint and hands the code to the subclass's sendCode. The subclass
 * answers through alertCode, whose confirmation brings both back for another try.
 */
#include "Scenes/Info/Layers/Menus/Main/CodeForm.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"

namespace {
/// Above this horizontal scale the field counts as shown; the vertical one is what hides it.
constexpr float kShownScale = 0.5f;
} // namespace

void CodeForm::bindCodeForm(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelConfirm);
    BIND_MEMBER(file, m_pLabelCode);
    BIND_MEMBER(file, m_pNodeInput);
    BIND_MEMBER(file, m_pButtonConfirm);
    BIND_BUTTON(file, CodeForm, onButtonCloseForm);
    BIND_BUTTON(file, CodeForm, onButtonConfirm);
}

void CodeForm::makeField(Place place)
{
    // Without the label no field is made, and confirming then does nothing beyond the click.
    if (!m_pLabelCode || !m_pLabelCode->parent())
        return;
    _field = fieldFromTemplate(*m_pLabelCode, this);
    _field->setTag(place.tag);
    _field->setZOrder(place.z);
    keyboardShift().add(this, KeyboardShift::kFormShare);
}

void CodeForm::onTextFieldAttachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldAttachWithIME(field);
    if (m_pLabelCode)
        m_pLabelCode->setText("");
}

void CodeForm::onTextFieldDetachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldDetachWithIME(field);
    // The hint returns only for an empty field, or it would show through the typed code.
    if (m_pLabelCode && _field && _field->getString().empty())
        m_pLabelCode->setText(DatModuleUtil::getString("item_hint_105"));
}

void CodeForm::onButtonConfirm()
{
    playClick();
    if (!_field)
        return;
    _field->endEditing();
    const std::string code = _field->getString();
    if (code.empty()) {
        // This path leaves the field visible but flattens its height; onShowTFCode restores that
        // with the scale.
        alertCode(DatModuleUtil::getString("item_hint_104"));
        // The field would stand over the alert.
        _field->setScaleY(0);
        return;
    }
    if (m_pLabelCode)
        m_pLabelCode->setVisible(false);
    _field->setVisible(false);
    sendCode(code);
}

void CodeForm::alertCode(const std::string& text)
{
    if (NUIAlert* alert = showAlertOn(this, text, kPlaceCodeAlert)) {
        alert->setPosition({0, 0});
        // Every alert needs this target, since the field stays hidden until onShowTFCode runs.
        alert->setTarget(this, &CodeForm::onShowTFCode);
    }
}

void CodeForm::onShowTFCode(NUIAlert*)
{
    if (m_pLabelCode)
        m_pLabelCode->setVisible(true);
    // Flattening touches only scaleY, so scaleX still tells whether the field is meant to show.
    if (_field && _field->scaleX() > kShownScale) {
        _field->setVisible(true);
        _field->setScale(1);
    }
}

void CodeForm::onButtonCloseForm()
{
    closeMenu(this);
}

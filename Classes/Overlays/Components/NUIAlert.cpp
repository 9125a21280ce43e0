/*
 * Builds a one-button message from its scene file and runs the caller's handler when the button is
 * pressed. `bind` names the members that the file fills, `onLoaded` hooks the button up and so
 * needs them filled first, and `onButtonOK` ends the alert.
 */
#include "Overlays/Components/NUIAlert.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/SceneFileHelper.h"

DECLARE_MENU(NUIAlert);

NUIAlert* NUIAlert::createWithText(engine::Ref* owner, const std::string& text, const std::string& buttonText)
{
    auto* alert = readMenuAsLaidOut<NUIAlert>(owner);
    if (!alert)
        return nullptr;
    SceneFileHelper::alignCenter(alert);
    alert->setText(text.c_str());
    alert->setButtonOKText(buttonText.c_str());
    return alert;
}

void NUIAlert::setText(const char* text)
{
    // A scene file without this label gives an alert without the text, not a crash.
    if (m_pLabelText)
        m_pLabelText->setText(text);
}

void NUIAlert::setButtonOKText(const char* text)
{
    if (m_pLabelButtonOKText)
        m_pLabelButtonOKText->setText(text);
}

void NUIAlert::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelText);
    BIND_MEMBER(file, m_pLabelButtonOKText);
    BIND_MEMBER(file, m_pMenuItemButtonOK);
}

void NUIAlert::onLoaded()
{
    if (m_pMenuItemButtonOK)
        m_pMenuItemButtonOK->setHandler(engine::whileAlive(this, [this](engine::Node*) { onButtonOK(); }));
}

void NUIAlert::onButtonOK()
{
    // The handler comes before the removal, so it can still use the alert as its sender.
    playClick();
    // The handler may replace itself, so it runs from a copy.
    if (const Handler handler = _onConfirm)
        handler(this);
    removeFromParent();
}

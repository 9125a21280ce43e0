#pragma once

#include "Engine/Scene/Layer.h"
#include "Json/Value.h"

#include <string>

/// The base of modal menus: it takes every touch that reaches it, so nothing beneath an open menu reacts.
class NUIForm : public engine::Layer {
public:
    /// Forms listen before the scene beneath them and after the controls inside them.
    static constexpr int kTouchPriority = 0;

    NUIForm();

    virtual float getGlobalScale() const { return _globalScale; }
    virtual void setGlobalScale(float scale) { _globalScale = scale; }

    /// Lays the form and its pictures out from the entry of that name in "json/style.json".
    void initWithStyle(const std::string& styleName);

    void onBtnClose();

    /// A hidden form, such as a list under its sheet, lets touches go by.
    bool onTouchBegan(const engine::Touch&) override { return isShowing(); }

private:
    void addStylePart(const JsonBox::Value& part);

    float _globalScale;
};

#include "Overlays/Components/MenuHelpers.h"

#include "Modules/DatModuleUtil.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/SceneFileHelper.h"

void playClick()
{
    SndModule::sharedSndModule()->playEffect("sfx_click");
}

namespace {

/// Shows the menu beneath a sub-menu again when the sub-menu leaves.
class Uncover : public engine::Node {
public:
    explicit Uncover(engine::Node* below) : _below(below) {}

    void onExit() override
    {
        engine::Node::onExit();
        if (engine::Node* below = _below.get())
            below->setVisible(true);
    }

private:
    engine::WeakPtr<engine::Node> _below;
};

} // namespace

void addSubMenu(engine::Node* opener, engine::Node* child)
{
    if (!opener || !opener->parent())
        return;
    opener->parent()->addChild(child, opener->zOrder() + 1, kTagSubMenu);
    // Two windows stacked show each other's edges, titles and close buttons; the one beneath waits hidden.
    opener->setVisible(false);
    child->addChild(engine::make<Uncover>(opener));
}

namespace {

/// Where a menu's alerts go: over it, on its parent, or on the menu itself when it has none yet.
engine::Node* alertParent(engine::Node* menu)
{
    return menu->parent() ? menu->parent() : menu;
}

} // namespace

NUIAlert* showAlertOn(engine::Node* parent, const std::string& text, int zOrder, int tag)
{
    NUIAlert* alert = NUIAlert::createWithText(parent, text, DatModuleUtil::getString("globe_accpect"));
    if (!alert)
        return nullptr;
    // In the middle of the window, also over a menu that is centred itself.
    SceneFileHelper::alignCenterWithin(alert, parent);
    parent->addChild(alert, zOrder, tag);
    return alert;
}

NUIAlert* showAlertOn(engine::Node* parent, const std::string& text, Place place)
{
    return showAlertOn(parent, text, place.z, place.tag);
}

NUIAlert* showAlert(engine::Node* menu, const std::string& text)
{
    return showAlertOn(alertParent(menu), text);
}

NUIAlertView* confirm(engine::Node* menu, const std::string& text,
                      std::function<void(NUIAlertView*)> onConfirm, int tag,
                      const std::optional<std::string>& confirmText,
                      const std::optional<std::string>& cancelText)
{
    NUIAlertView* view = NUIAlertView::create(menu, text, confirmText, cancelText);
    if (!view)
        return nullptr;
    SceneFileHelper::alignCenter(view);
    view->setTarget(engine::whileAlive(menu, std::move(onConfirm)));
    alertParent(menu)->addChild(view, kZAlert, tag);
    return view;
}

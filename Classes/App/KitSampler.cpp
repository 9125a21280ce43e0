/*
 * Shows a page of working controls: three tabs, a name field, a troop slider with its number and
 * bar, a dialog, an effect and a confirmation. bind ties the scene file's nodes and callback names
 * to this class, and onLoaded then adds the roster and sets the opening state. From there the
 * button handlers change the page, while slider moves go straight to showTroops. The label, the
 * march button and the dialog's order take their number from troops().
 */
#include "App/KitSampler.h"

#include "App/KitRoster.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/NUIEffectsView.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Controls/Slider.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/SceneFile.h"
#include "Engine/Text/EditBox.h"
#include "Engine/Text/Label.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"

#include <fmt/core.h>

namespace {

constexpr engine::Size kDesignSize{960, 640};
constexpr int kEffectsZ = 500;

/// Reads a file whose root is a `T`; null when it cannot be read.
template <class T>
T* readPage(const std::string& file, const std::string& className)
{
    engine::LoaderLibrary& library = *engine::LoaderLibrary::create();
    library.registerLoader(className, engine::LoaderFor<T>::loader());
    // The cast also gives null when the file's root is of another type than `T`.
    return dynamic_cast<T*>(engine::readSceneFile("ccb_sc/" + file, nullptr, library, kDesignSize).root);
}

/// The sampler's modal window, which reads an order out.
class KitDialog : public engine::Layer, public engine::Bindable {
public:
    // Uses the label that bind fills in, so it may be called only on a dialog that was read from
    // its file.
    void setOrder(const std::string& text) { m_pLabelOrder->setText(text); }

private:
    void bind(engine::Binder& file) override
    {
        BIND_MEMBER(file, m_pLabelOrder);
        BIND_BUTTON(file, KitDialog, onButtonCloseForm);
    }

    void onButtonCloseForm()
    {
        playClick();
        // Kept as the last step, because the parent may hold the last reference and the dialog may
        // be destroyed here.
        removeFromParent();
    }

    engine::RefPtr<engine::Label> m_pLabelOrder;
};

} // namespace

engine::Scene* KitSampler::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    // An unreadable page leaves an empty scene rather than a null one, so the launch still has
    // something to show.
    if (auto* page = readPage<KitSampler>("kit_sampler.ccbi", "KitSampler")) {
        const engine::Size window = engine::Director::shared().windowSize();
        // Splits the spare room evenly: a window of 1136 by 640 puts the page at (88, 0). A window
        // smaller than the page gives negative offsets.
        page->setPosition({(window.width - kDesignSize.width) / 2, (window.height - kDesignSize.height) / 2});
        scene->addChild(page);
    }
    return scene;
}

void KitSampler::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pTabMuster);
    BIND_MEMBER(file, m_pTabScouts);
    BIND_MEMBER(file, m_pTabRoster);
    BIND_MEMBER(file, m_pPageMuster);
    BIND_MEMBER(file, m_pPageScouts);
    BIND_MEMBER(file, m_pPageRoster);
    BIND_MEMBER(file, m_pEditName);
    BIND_MEMBER(file, m_pSlider);
    BIND_MEMBER(file, m_pLabelValue);
    BIND_MEMBER(file, m_pBarRations);
    BIND_MEMBER(file, m_pButtonMarch);
    BIND_BUTTON(file, KitSampler, onButtonTab);
    BIND_BUTTON(file, KitSampler, onButtonReset);
    BIND_BUTTON(file, KitSampler, onButtonOpenDialog);
    BIND_BUTTON(file, KitSampler, onButtonCelebrate);
    BIND_BUTTON(file, KitSampler, onButtonSendMessenger);
    // Bound by hand because the callback name in the file differs from the method's name.
    file.button("onSliderMoved", &KitSampler::showTroops);
}

void KitSampler::onLoaded()
{
    // The roster hangs under its tab's page, so showTab hides and shows it by switching that page
    // alone.
    m_pPageRoster->addChild(KitRoster::read());
    showTab(m_pTabMuster);
    showTroops();
}

void KitSampler::onButtonTab(engine::MenuItem* tab)
{
    playClick();
    showTab(tab);
}

void KitSampler::onButtonReset()
{
    playClick();
    m_pEditName->setText("");
    m_pSlider->setValue(0);
    showTab(m_pTabMuster);
}

void KitSampler::onButtonOpenDialog()
{
    playClick();
    auto* dialog = readPage<KitDialog>("kit_dialog.ccbi", "KitDialog");
    if (!dialog)
        return;
    // An empty name field falls back to a stock name, so the order always has a subject.
    const std::string name = m_pEditName->text().empty() ? "无名武士" : m_pEditName->text();
    dialog->setOrder(fmt::format("{}已率{}名足轻出阵，请主公静候捷报。", name, troops()));
    addChild(dialog);
}

void KitSampler::onButtonCelebrate()
{
    playClick();
    DatModule* store = DatModule::sharedDatModule();
    // Once loaded, the table is kept for later presses; while it is still null, each press tries
    // again.
    if (store->_effectsTable.isNull()) {
        store->loadEffectsData();
        // Until the title flow has copied the updatable files, the packaged table stands in.
        if (store->_effectsTable.isNull()) {
            DatModule::loadJsonFile("download/json/effects.json", &store->_effectsTable);
            DatModule::genDictData(&store->_effectsTable);
        }
    }
    // One effects view is made at the first press and reused afterwards. Its order of 500 puts it
    // above siblings with a lower one.
    if (!_effects) {
        _effects = NUIEffectsView::create(this);
        addChild(_effects, kEffectsZ);
    }
    // The position works out at (480, 360): the centre of the 960 by 640 page with 40 added to y.
    _effects->playSwfAnim("fx_lvup_build", {kDesignSize.width / 2, kDesignSize.height / 2 + 40}, 0, "play",
                          false, 1.5f, false, 0);
}

void KitSampler::onButtonSendMessenger()
{
    playClick();
    // The question mixes black and white text, as the game's own confirmations do.
    confirm(this, "##C(0,0,0)##派遣信使前往松风关，需花费##C(255,255,255)##30金币##C(0,0,0)##。是否派遣？",
            [this](NUIAlertView*) {
                // The notice is added to the parent, so kZAlert ranks it against the whole page
                // and not against the pieces inside it.
                parent()->addChild(
                    NUIAlert::createWithText(this, "信使已快马出发，三日之内必有回报。", "遵命"), kZAlert);
            });
}

void KitSampler::showTab(const engine::MenuItem* tab)
{
    // The loop disables the chosen tab, which keeps it from being pressed again, and shows only
    // its page. For m_pTabScouts, the scouts page appears and the other two tabs become enabled. A
    // tab outside this table would hide all three pages.
    const std::pair<engine::MenuItem*, engine::Node*> pages[] = {
        {m_pTabMuster, m_pPageMuster}, {m_pTabScouts, m_pPageScouts}, {m_pTabRoster, m_pPageRoster}};
    for (const auto& [each, page] : pages) {
        each->setEnabled(each != tab);
        page->setVisible(each == tab);
    }
}

void KitSampler::showTroops()
{
    // A piece whose picture is missing is left out of the page; that has been reported.
    if (!m_pSlider || !m_pBarRations)
        return;
    m_pLabelValue->setText(std::to_string(troops()));
    // The bar takes a percentage: a value of 250 with a maximum of 1000 gives 25. It uses the
    // unrounded value, so at 0.4 the bar is not quite empty while the number reads 0 and the march
    // button is disabled.
    m_pBarRations->setPercentage(100 * m_pSlider->value() / m_pSlider->maximum());
    m_pButtonMarch->setEnabled(troops() > 0);
}

int KitSampler::troops() const
{
    // Rounds to the nearest whole number, with halves away from zero: 12.4 gives 12 and 12.5 gives
    // 13.
    return int(std::lround(m_pSlider->value()));
}

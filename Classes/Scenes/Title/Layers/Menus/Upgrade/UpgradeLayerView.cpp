// What keeps the player company during the update: the advertisement, the bar with its particles, and
// a tip.

#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Random.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/NUITextBox.h"
#include "Scenes/Title/Layers/Menus/Upgrade/UpdateFolder.h"
#include "Scenes/Title/Layers/Menus/Upgrade/UpgradeLayer.h"

#include <fmt/core.h>

using namespace update_folder;

namespace {

constexpr int kTagAdvertisement = 100;
constexpr int kTipCount = 10;
constexpr float kTipFontSize = 20;
constexpr const char* kTipColour = "##C(38,10,7)##";
constexpr const char* kPackagedAdvertisement = "res_hd/ui_update_adv.png";

std::string tipText()
{
    const int n = engine::Random::shared().between(1, kTipCount);
    return DatModuleUtil::getString(n < kTipCount ? fmt::format("game_tips_000{}", n)
                                                  : fmt::format("game_tips_00{}", n));
}

} // namespace

void UpgradeLayer::addAdvertisement()
{
    const std::string downloaded = writable() + kDownloadFolder + "ad/ui_update_adv.png";
    engine::Sprite* picture =
        engine::Sprite::create(fileExists(downloaded) ? downloaded : kPackagedAdvertisement);
    engine::Node* place = childByTag(kTagAdvertisement);
    if (!picture || !place)
        return;
    picture->setPosition(place->position());
    addChild(picture);
}

void UpgradeLayer::addProgressBar()
{
    _progressBar = engine::ProgressBar::create(engine::Sprite::createWithFrame(m_pProgressAvatar->frame()));
    if (!_progressBar)
        return;
    _progressBar->setDirection(engine::ProgressBar::Direction::LeftToRight);
    _progressBar->setPercentage(0);
    _progressBar->setPosition(m_pProgressAvatar->position());
    m_pProgressAvatar->parent()->addChild(_progressBar, m_pProgressAvatar->zOrder());
}

void UpgradeLayer::addTip()
{
    const engine::Size room = m_pLabelTip->contentSize();
    m_pLabelTip->setText("");
    NUITextBox* box =
        NUITextBox::create(kTipColour + tipText(), DatModule::sharedDatModule()->getTtfFontName(),
                           kTipFontSize, {room.width, 0});
    box->setPosition({0, room.height * 0.5f + box->contentSize().height});
    m_pLabelTip->addChild(box);
}

void UpgradeLayer::onProgress(float dt)
{
    if (!m_pParticleProgress->isEmitting())
        m_pParticleProgress->restart();
    const float current = _progressBar ? _progressBar->percentage() : 0;
    const float shown = std::min(current + dt * kFull, _progressTarget);
    m_pLabelProgress->setText(fmt::format("{}%", int(_progressTarget)));
    if (!_progressBar)
        return;
    _progressBar->setPercentage(shown);
    const float width = _progressBar->contentSize().width;
    m_pParticleProgress->setPosition(
        {width * (shown + kParticleStart) / kFull, m_pParticleProgress->position().y});
}

void UpgradeLayer::growTarget(float step)
{
    if (_progressTarget < kFull)
        _progressTarget += step;
}

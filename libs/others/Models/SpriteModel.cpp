#include "others/Models/SpriteModel.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

using namespace engine;

namespace {

void trace(std::string_view event)
{
    logInfo("SpriteModel: {}", event);
}

} // namespace

SpriteModel* SpriteModel::createWithFile(const std::string& file)
{
    const Sprite* picture = Sprite::create(file);
    if (!picture)
        return nullptr;
    auto* model = make<SpriteModel>(picture->frame());
    model->myInit();
    return model;
}

SpriteModel::SpriteModel(SpriteFrame* frame) : Sprite(frame)
{
    setTouchMode(TouchMode::Swallowing);
}

SpriteModel::~SpriteModel()
{
    trace("destroyed");
}

void SpriteModel::myInit()
{
    trace("initialised");
}

void SpriteModel::onEnter()
{
    trace("entered");
    Sprite::onEnter();
}

void SpriteModel::onExit()
{
    trace("left");
    Sprite::onExit();
}

bool SpriteModel::onTouchBegan(const Touch&)
{
    trace("touch began");
    return true;
}

void SpriteModel::onTouchMoved(const Touch& touch)
{
    trace("touch moved");
    if (touch.location.x > Director::shared().windowSize().width / 2)
        trace("touch in the right half");
}

void SpriteModel::onTouchEnded(const Touch&)
{
    trace("touch ended");
}

void SpriteModel::onTouchCancelled(const Touch&)
{
    trace("touch cancelled");
}

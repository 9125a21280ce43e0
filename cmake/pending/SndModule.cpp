// Stands in for the sound module until it is written: effects play by their file name, at full volume.
#include "Modules/SndModule.h"

#include "Engine/Services/Audio.h"

SndModule* SndModule::sharedSndModule()
{
    static const engine::RefPtr<SndModule> module = engine::make<SndModule>();
    return module.get();
}

void SndModule::playEffect(const std::string& name)
{
    engine::Audio::shared().playEffect("sound/" + name + ".wav");
}

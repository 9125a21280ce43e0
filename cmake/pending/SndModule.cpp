// Stands in for the sound module until it is written: effects play by their file name, at full volume.
#include "Modules/SndModule.h"

#include "Engine/Base/Service.h"
#include "Engine/Services/Audio.h"

#include <utility>

namespace {

engine::RefPtr<SndModule>* module = nullptr;

} // namespace

SndModule* SndModule::sharedSndModule()
{
    if (!module) {
        module = new engine::RefPtr<SndModule>(engine::make<SndModule>());
        engine::atServiceRelease([] { delete std::exchange(module, nullptr); });
    }
    return module->get();
}

void SndModule::playEffect(const std::string& name)
{
    engine::Audio::shared().playEffect("sound/" + name + ".wav");
}

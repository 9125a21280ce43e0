/*
 * Keeps node loaders by class name, in one shared library or in separate ones.
 */
#include "Engine/SceneFile/NodeLoader.h"

#include "Engine/Base/Service.h"

namespace engine {

LoaderLibrary& LoaderLibrary::shared()
{
    struct Holder {
        RefPtr<LoaderLibrary> library = new LoaderLibrary;
    };
    return *service<Holder>().library;
}

void LoaderLibrary::registerLoader(const std::string& className, NodeLoader* loader)
{
    _loaders[className] = loader;
}

void LoaderLibrary::unregisterLoader(const std::string& className)
{
    _loaders.erase(className);
}

NodeLoader* LoaderLibrary::find(const std::string& className) const
{
    // The result is borrowed: the library's own reference ends when the name is unregistered or
    // its loader replaced.
    const auto found = _loaders.find(className);
    return found == _loaders.end() ? nullptr : found->second.get();
}

} // namespace engine

#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFile/Property.h"

#include <map>
#include <type_traits>

namespace engine {

/// Makes the nodes of one class that scene files name.
class NodeLoader : public Ref {
public:
    virtual Node* createNode() const = 0;
    /// Asked before the engine applies the properties of the node's kind; true when it has dealt with it.
    virtual bool setProperty(Node&, const Property&) const { return false; }
};

/// The loader of `T`, whose nodes take the properties of every engine class that `T` derives from.
/// A loader with properties of its own passes itself as `Self` and overrides `setCustomProperty`.
template <class T, class Self = void>
class LoaderFor : public NodeLoader {
public:
    static auto* loader() { return make<std::conditional_t<std::is_void_v<Self>, LoaderFor, Self>>(); }

    Node* createNode() const override
    {
        // An inherited `create` would make an object of the base class.
        if constexpr (requires { requires std::same_as<decltype(T::create()), T*>; })
            return T::create();
        else
            return make<T>();
    }

    bool setProperty(Node& node, const Property& property) const final
    {
        return setCustomProperty(static_cast<T&>(node), property);
    }

protected:
    virtual bool setCustomProperty(T&, const Property&) const { return false; }
};

/// The loaders that a file's `class` attributes can name. The engine's own kinds need none.
class LoaderLibrary : public Ref {
public:
    static LoaderLibrary& shared();
    /// An empty library, apart from the shared one.
    static LoaderLibrary* create() { return make<LoaderLibrary>(); }

    /// Replaces a loader of the same name.
    void registerLoader(const std::string& className, NodeLoader* loader);
    void unregisterLoader(const std::string& className);
    NodeLoader* find(const std::string& className) const;

private:
    std::map<std::string, RefPtr<NodeLoader>> _loaders;
};

} // namespace engine

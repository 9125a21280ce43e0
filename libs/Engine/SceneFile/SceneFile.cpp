/*
 * Builds a tree of nodes from a scene file and connects it to its root and owner. The expanded
 * document comes from a cache, so reading the same path again builds new nodes without parsing the
 * file. The builder then walks the elements depth first, creating each node, setting its
 * attributes, building its children and reading its timelines. Names and listeners are only
 * collected on the way. Binding follows when the whole tree stands, and the loaded notice comes
 * last, so that listeners find their members already bound.
 */
#include "Engine/SceneFile/SceneFile.h"

#include "Engine/Base/Service.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/SceneFile/Kit.h"
#include "Engine/SceneFile/NodeKinds.h"
#include "Engine/SceneFile/NodeProperties.h"
#include "Engine/SceneFile/TimelineReader.h"

#include <fmt/core.h>

namespace engine {
namespace {

// With this prefix a member or selector goes to the owner, without it to the root.
constexpr std::string_view kOwnerPrefix = "owner.";

/// Every file read so far, with its templates and styles already written out.
class DocumentCache {
public:
    const Element* find(const std::string& path)
    {
        // The returned pointer stays valid as more files are added, because a std::map does not
        // move its entries.
        if (const auto known = _documents.find(path); known != _documents.end())
            return &known->second;

        std::optional<Element> root = readElements(path);
        // A failed file is not stored, so the next request reads it again.
        if (!root || !kitBeside(path).expand(*root))
            return nullptr;
        return &(_documents[path] = std::move(*root));
    }

private:
    Kit& kitBeside(const std::string& path)
    {
        // For "ui/menus/Shop.xml" this is "ui/menus/kit/". Without a slash, npos + 1 wraps to 0
        // and the folder is "kit/".
        const std::string folder = path.substr(0, path.rfind('/') + 1) + "kit/";
        return _kits.try_emplace(folder, folder).first->second;
    }

    std::map<std::string, Element> _documents;
    std::map<std::string, Kit> _kits;
};

/// Gives the node to its parent: as a child, or as the image of a menu item that `as` names.
void attach(Node& parent, Node& node, const Attribute* role)
{
    if (!role)
        return parent.addChild(&node);

    // Null for a parent of another class, and every role is then refused.
    auto* item = dynamic_cast<MenuItemSprite*>(&parent);
    if (item && role->text == "normal")
        item->setNormalImage(&node);
    else if (item && role->text == "pressed")
        item->setSelectedImage(&node);
    else if (item && role->text == "disabled")
        item->setDisabledImage(&node);
    else
        role->property().reject("an image of the parent");
}

/// One reading of one file.
class TreeBuilder {
public:
    TreeBuilder(Ref* owner, const LoaderLibrary& library) : _owner(owner), _library(library) {}

    Node* build(const Element& element, Size container)
    {
        Node* node = nullptr;
        const NodeLoader* loader = nullptr;
        // The sheet must be loaded before the node is created, since some nodes look up their
        // pictures during creation. A failure here leaves out the node with all its children.
        const bool created = element.place.attempt([&] {
            loader = loaderOf(element);
            if (const Attribute* sheet = element.find("sheet"))
                SpriteFrameCache::shared().addSheet(sheet->text);
            node = &createNode(element, loader, container);
        });
        if (!created)
            return nullptr;

        // Must come before the children, which take this node's content size as their container.
        applyProperties(*node, element, loader, container);
        // An index, since the vector can reallocate while the children add names. The timelines
        // thus see the names of this node and its descendants only: with two names noted earlier,
        // their span starts at index 2.
        const std::size_t firstName = _named.size();
        noteNames(*node, element, container);
        buildChildren(*node, element);
        readTimelines(element, {{}, node, container}, std::span(_named).subspan(firstName));
        if (dynamic_cast<Bindable*>(node))
            _listeners.push_back(node);
        return node;
    }

    void bind(Node& root, const std::string& path) const
    {
        Binder rootBinder(&root, Binder::Role::Root);
        Binder ownerBinder(_owner, Binder::Role::Owner);
        for (const Binding& binding : _bindings) {
            Binder& binder = binding.toOwner ? ownerBinder : rootBinder;
            (binder.*binding.offerTo)(binding.offer);
        }
        // Binding to the target happens once for each binder, after all offers have been made.
        rootBinder.bindTarget(path);
        ownerBinder.bindTarget(path);
    }

    /// Children hear it before their parents.
    void announceLoaded() const
    {
        for (const RefPtr<Node>& node : _listeners)
            dynamic_cast<Bindable&>(*node).onLoaded();
    }

private:
    using OfferMethod = void (Binder::*)(Binder::Offer);

    struct Binding {
        Binder::Offer offer;
        OfferMethod offerTo;
        bool toOwner;
    };

    const NodeLoader* loaderOf(const Element& element) const
    {
        const Attribute* name = element.find("class");
        const NodeLoader* loader = name ? _library.find(name->text) : nullptr;
        // An unregistered class is an error, with no fallback to the element's own kind; null is
        // returned only when no class is named.
        if (name && !loader)
            throw SceneFileError(fmt::format("no loader is registered for the class \"{}\"", name->text));
        return loader;
    }

    void buildChildren(Node& node, const Element& element)
    {
        for (const Element& child : element.children) {
            // Timelines are not nodes; readTimelines gets them from the same parent element.
            if (child.name == "Timeline")
                continue;
            if (Node* built = build(child, node.contentSize()))
                child.place.attempt([&] { attach(node, *built, child.find("as")); });
        }
    }

    void noteNames(Node& node, const Element& element, Size container)
    {
        if (const Attribute* id = element.find("id"))
            _named.push_back({*id, &node, container});
        if (const Attribute* member = element.find("member")) {
            // A member name serves timelines as an id does, and is bound as well. Here it keeps
            // its prefix.
            _named.push_back({*member, &node, container});
            node.names().member = noteBinding(node, *member, &Binder::offerMember);
        }
        if (const Attribute* selector = element.find("selector"))
            node.names().selector = noteBinding(node, *selector, &Binder::offerSelector);
    }

    /// Returns the name without its prefix.
    std::string noteBinding(Node& node, const Attribute& attribute, OfferMethod offerTo)
    {
        const bool toOwner = attribute.text.starts_with(kOwnerPrefix);
        // "owner.play" becomes "play".
        std::string name = attribute.text.substr(toOwner ? kOwnerPrefix.size() : 0);
        _bindings.push_back({{name, &node, attribute.place.text()}, offerTo, toOwner});
        return name;
    }

    Ref* _owner;
    const LoaderLibrary& _library;
    std::vector<NamedNode> _named;
    std::vector<Binding> _bindings;
    // Holds references, so a node that an earlier onLoaded removes from the tree still exists when
    // its turn comes.
    std::vector<RefPtr<Node>> _listeners;
};

} // namespace

SceneFile readSceneFile(const std::string& path, Ref* owner, const LoaderLibrary& library, Size container)
{
    const Element* document = service<DocumentCache>().find(path);
    TreeBuilder builder(owner, library);
    Node* root = document ? builder.build(*document, container) : nullptr;
    if (!root)
        return {};

    root->names().file = path.substr(path.rfind('/') + 1);
    // Even a file without timelines has the object, so that callers need no check.
    if (!Timelines::of(root))
        root->setUserObject(make<Timelines>(*root));
    const SceneFile file{root, Timelines::of(root)};

    builder.bind(*root, path);
    builder.announceLoaded();
    return file;
}

} // namespace engine

#include "Scenes/City/Layers/Menus/Main/TextsOnTop.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Text/Label.h"

using namespace engine;

namespace {

enum class Pass { Pictures, Texts };

void visitIn(Pass pass, Node& node, Renderer& renderer, const Transform& parentToWorld);

void drawIn(Pass pass, Node& node, Renderer& renderer, const Transform& toWorld)
{
    // By index, as the engine's own visit, since a draw may bring children into view.
    std::size_t next = 0;
    for (; next < node.children().size() && node.children()[next]->zOrder() < 0; ++next)
        visitIn(pass, *node.children()[next], renderer, toWorld);
    const bool isText = dynamic_cast<Label*>(&node) != nullptr;
    if (isText == (pass == Pass::Texts))
        node.draw(renderer, toWorld);
    for (; next < node.children().size(); ++next)
        visitIn(pass, *node.children()[next], renderer, toWorld);
}

void visitIn(Pass pass, Node& node, Renderer& renderer, const Transform& parentToWorld)
{
    if (!node.isVisible())
        return;
    if (node.isClipping()) {
        // A scissor holds for one visit only; the clipped part keeps its own order.
        if (pass == Pass::Pictures)
            node.visit(renderer, parentToWorld);
        return;
    }
    drawIn(pass, node, renderer, parentToWorld * node.toParent());
}

} // namespace

void visitTextsOnTop(Node& root, Renderer& renderer, const Transform& parentToWorld)
{
    if (!root.isVisible())
        return;
    const RefPtr<Node> keep(&root);
    const Transform toWorld = parentToWorld * root.toParent();
    const bool clips = root.isClipping();
    if (clips)
        renderer.pushScissor(toWorld.apply(root.localBounds()));
    drawIn(Pass::Pictures, root, renderer, toWorld);
    drawIn(Pass::Texts, root, renderer, toWorld);
    if (clips)
        renderer.popScissor();
}

#include "Scenes/City/Layers/Menus/Main/TextsOnTop.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Text/Label.h"

#include <vector>

using namespace engine;

namespace {

/// A text met while the pictures are drawn, with its place, to be drawn once they all are.
struct LaterText {
    RefPtr<Label> label;
    Transform toWorld;
};

void visitPictures(Node& node, Renderer& renderer, const Transform& parentToWorld,
                   std::vector<LaterText>& texts);

// One walk over the tree draws the pictures and notes the texts, so that each node is visited and placed
// once a frame.
void drawPictures(Node& node, Renderer& renderer, const Transform& toWorld, std::vector<LaterText>& texts)
{
    // By index, as the engine's own visit, since a draw may bring children into view.
    std::size_t next = 0;
    for (; next < node.children().size() && node.children()[next]->zOrder() < 0; ++next)
        visitPictures(*node.children()[next], renderer, toWorld, texts);
    if (auto* label = dynamic_cast<Label*>(&node))
        texts.push_back({label, toWorld});
    else
        node.draw(renderer, toWorld);
    for (; next < node.children().size(); ++next)
        visitPictures(*node.children()[next], renderer, toWorld, texts);
}

void visitPictures(Node& node, Renderer& renderer, const Transform& parentToWorld,
                   std::vector<LaterText>& texts)
{
    if (!node.isVisible())
        return;
    if (node.isClipping()) {
        // A scissor holds for one visit only; the clipped part keeps its own order.
        node.visit(renderer, parentToWorld);
        return;
    }
    drawPictures(node, renderer, parentToWorld * node.toParent(), texts);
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
    std::vector<LaterText> texts;
    drawPictures(root, renderer, toWorld, texts);
    for (const LaterText& text : texts)
        text.label->draw(renderer, text.toWorld);
    if (clips)
        renderer.popScissor();
}

#pragma once

#include "Engine/Scene/Node.h"

// The menu bar is a crowd of small buttons, each a picture with a text over it. Drawn one button after
// another, every button costs two draw calls, one for its picture and one for the glyphs; drawn as all the
// pictures and then all the texts, the whole bar costs a few.

/// Draws `root` and what it holds in two passes: every picture, then every text, each pass in painter's
/// order. A clipping node beneath is drawn whole, in the first pass, through its own visit.
void visitTextsOnTop(engine::Node& root, engine::Renderer& renderer, const engine::Transform& parentToWorld);

/// A plain node whose children draw as `visitTextsOnTop` says.
class TextsOnTop : public engine::Node {
public:
    static TextsOnTop* create() { return engine::make<TextsOnTop>(); }
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override
    {
        visitTextsOnTop(*this, renderer, parentToWorld);
    }
};

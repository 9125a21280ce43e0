/*
 * Checks that a model made from a picture claims touches anywhere in the window while it is in the
 * scene, by counting those that get through to a node behind it, and that a missing picture yields
 * null.
 */
#include "others/Models/SpriteModel.h"
#include "Engine/Drawing/Image.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Counts the touches that reach it, behind anything of a lower priority.
class Behind : public Node {
public:
    static Behind* create() { return make<Behind>(); }
    Behind()
    {
        setTouchMode(TouchMode::Targeted);
        // A larger number is asked later, so the model gets the first chance at a touch, although
        // this node too claims what reaches it.
        setTouchPriority(5);
    }
    bool onTouchBegan(const Touch&) override { return ++touches, true; }
    int touches = 0;
};

using SpriteModelTest = EngineTest;

TEST_F(SpriteModelTest, SwallowsEveryTouchUntilItLeaves)
{
    writeFile("crest.png", Image::filled(4, 4, {255, 0, 0, 255}).encodePng());
    SpriteModel* model = SpriteModel::createWithFile("crest.png");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->contentSize(), (Size{4, 4}));
    Behind* behind = Behind::create();
    scene()->addChild(behind);
    scene()->addChild(model);

    tap({900, 600});
    EXPECT_EQ(behind->touches, 0) << "claimed far from the picture too";
    model->removeFromParent();
    tap({900, 600});
    EXPECT_EQ(behind->touches, 1);
}

TEST_F(SpriteModelTest, MissingPictureGivesNoModel)
{
    EXPECT_EQ(SpriteModel::createWithFile("missing.png"), nullptr);
    EXPECT_EQ(takeWarnings().size(), 1u);
}

} // namespace

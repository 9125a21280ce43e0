#pragma once

#include "Engine/Base/Ref.h"

namespace engine {
class Binder;
class Label;
class Sprite;
}

/// The bar at the top of the arena's HUD and of the country war's page: the player's name, the
/// headquarters' level and the purse of gold, coin, population and kizuna.
class ArenaPurse {
public:
    /// Shows the name, shrunk to fit; a name whose characters the font lacks is drawn one label a character.
    void updateUserName();

protected:
    void bindPurse(engine::Binder& file);
    /// The level and the purse; the purse counts up to its values unless `immediate`.
    void showPurse(bool immediate);

    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelKizuna;
    engine::RefPtr<engine::Label> m_pLabelPopulation;
    engine::RefPtr<engine::Label> m_pLabelGold;
    engine::RefPtr<engine::Sprite> m_pSpriteCoin;
    engine::RefPtr<engine::Sprite> m_pSpriteKizuna;
    engine::RefPtr<engine::Sprite> m_pSpriteGold;
    engine::RefPtr<engine::Sprite> m_pSpritePopulation;
};

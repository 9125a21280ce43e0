#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <string>

namespace engine {

using MenuHandler = std::function<void(Node* sender)>;

/// A button of a `Menu`, anchored at its middle. By itself it is an invisible area that can be tapped.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuHandler handler = {}) { return make<MenuItem>(std::move(handler)); }
    explicit MenuItem(MenuHandler handler = {});

    void setHandler(MenuHandler handler) { _handler = std::move(handler); }
    /// A handler set in code that answers to a selector's name, as one bound from a scene file does.
    void setHandler(std::string_view selector, MenuHandler handler)
    {
        names().selector = selector;
        setHandler(std::move(handler));
    }
    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    /// Selected is the pressed look; tabs also use it to mark the current one.
    bool isSelected() const { return _selected; }
    virtual void select();
    virtual void unselect();
    /// Calls the handler, unless the item is disabled.
    virtual void activate();

protected:
    /// Called when the item has been enabled, disabled, selected or unselected.
    virtual void updateLook() {}

private:
    MenuHandler _handler;
    bool _enabled = true;
    bool _selected = false;
};

/// A menu item as large as its normal image, which also stands in for the images that it lacks.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                                  MenuHandler handler = {})
    {
        return make<MenuItemSprite>(normal, selected, disabled, std::move(handler));
    }
    explicit MenuItemSprite(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                            MenuHandler handler = {});

    // An image becomes a child, beneath captions and badges, with its lower left corner on the item's.

    Node* normalImage() const { return _normal; }
    void setNormalImage(Node* image);
    Node* selectedImage() const { return _selectedImage; }
    void setSelectedImage(Node* image) { replaceImage(_selectedImage, image); }
    Node* disabledImage() const { return _disabled; }
    void setDisabledImage(Node* image) { replaceImage(_disabled, image); }

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void updateLook() override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    std::vector<Node*> images() const;

    RefPtr<Node> _normal;
    RefPtr<Node> _selectedImage;
    RefPtr<Node> _disabled;
};

/// A sprite item whose images are named picture files; an empty name means no image.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal = {}, const std::string& selected = {},
                                 const std::string& disabled = {}, MenuHandler handler = {})
    {
        return make<MenuItemImage>(normal, selected, disabled, std::move(handler));
    }
    explicit MenuItemImage(const std::string& normal = {}, const std::string& selected = {},
                           const std::string& disabled = {}, MenuHandler handler = {});
};

/// A menu item that shows a label, which swells while pressed and is grey while disabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuHandler handler = {})
    {
        return make<MenuItemLabel>(label, std::move(handler));
    }
    explicit MenuItemLabel(Node* label = nullptr, MenuHandler handler = {});

    Node* label() const { return _label; }
    /// The item takes the size and the colour that the label has now.
    void setLabel(Node* label);

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void updateLook() override;

private:
    RefPtr<Node> _label;
    float _restingScale = 1;
};

} // namespace engine
